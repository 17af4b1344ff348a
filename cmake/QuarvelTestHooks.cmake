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
