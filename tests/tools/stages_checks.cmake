# Stage checks: the solver and rules on small stages, the shipped stages recompiled byte for
# byte, and the laid-out stage files and time table read back by an independent reader.
add_test(NAME stages_solver
  COMMAND ${QUARVEL_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/stages_solver_test.py)
set_tests_properties(stages_solver PROPERTIES LABELS tools
  ENVIRONMENT QUARVEL_DATA_DIR=${QUARVEL_DATA_DIR})

add_executable(stages_files_test ${CMAKE_CURRENT_SOURCE_DIR}/stages_files_test.cpp)
target_compile_definitions(stages_files_test PRIVATE QUARVEL_DATA_DIR="${QUARVEL_DATA_DIR}")
target_link_libraries(stages_files_test PRIVATE GTest::gtest_main)
add_dependencies(stages_files_test stages)
gtest_discover_tests(stages_files_test PROPERTIES LABELS tools DISCOVERY_TIMEOUT 60)
