# The data tools' build steps: each depends on every module its tool imports, read from this build's
# own graph, so touching any tool file makes its data again.
add_test(NAME tool_steps_depend_on_their_imports
  COMMAND ${QUARVEL_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/tool_inputs_check.py ${CMAKE_MAKE_PROGRAM}
          ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
# Beside the layering probes, which build in this tree.
set_tests_properties(tool_steps_depend_on_their_imports PROPERTIES LABELS tools RESOURCE_LOCK build_tree)
