# Checks of the set-up and CI scripts: the deb-src step against each apt layout a machine may have,
# and the check that fails a run on a skipped test the list does not allow.
add_test(NAME setup_apt_sources COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/setup/apt_sources_test.sh)
add_test(NAME setup_check_skips
  COMMAND ${QUARVEL_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/setup/check_skips_test.py)
set_tests_properties(setup_apt_sources setup_check_skips PROPERTIES LABELS tools)
