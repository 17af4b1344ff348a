# The tests the Windows build runs under Wine are those that drive none of the layer's test hooks
# (platform/testing/), which exist on Linux alone. Each suite names its own; they are compiled once,
# behind a stand-in for every hook header, so that on Linux too a named test that reaches a hook, even
# through a fixture, stops the build.

# quarvel_tests_without_hooks(TARGET SOURCE...): an object library of the suite's tests that need no
# hook, the other system's twins left out; the suite links it, beside its tests that do need one.
function(quarvel_tests_without_hooks target)
  set(sources ${ARGN})
  quarvel_keep_system_files(sources)
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  set(stand_ins ${CMAKE_BINARY_DIR}/sealed/${target})
  file(REMOVE_RECURSE ${stand_ins})
  file(GLOB hooks CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform/testing/*.h)
  foreach(hook ${hooks})
    file(WRITE ${stand_ins}/${hook} "// Stands in for ${hook} in the tests that the Windows build runs too.\n"
      "#error \"${hook} is a hook of our layer alone: a test that drives it is not one of the tests without hooks\"\n")
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${stand_ins})
endfunction()

# quarvel_windows_tests(TARGET WITHOUT_HOOKS LABEL label LINK libs... [WORKING_DIRECTORY dir]): the Windows
# build's program of a suite's tests without hooks, run by ctest under Wine.
function(quarvel_windows_tests target without_hooks)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "LABEL;WORKING_DIRECTORY" "LINK")
  add_executable(${target})
  target_link_libraries(${target} PRIVATE ${without_hooks} ${arg_LINK} GTest::gtest_main)
  set(folder)
  if(arg_WORKING_DIRECTORY)
    set(folder WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
  endif()
  gtest_discover_tests(${target} ${folder} PROPERTIES LABELS ${arg_LABEL} DISCOVERY_TIMEOUT 120)
endfunction()

# quarvel_drop_tests_without_hooks(SOURCES_VAR WITHOUT_HOOKS): takes the tests without hooks out of a
# suite's globbed sources; the suite links them through WITHOUT_HOOKS instead.
function(quarvel_drop_tests_without_hooks sources_var without_hooks)
  get_target_property(taken ${without_hooks} SOURCES)
  list(TRANSFORM taken PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(sources ${${sources_var}})
  list(REMOVE_ITEM sources ${taken})
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
