# The Windows build: the code above the layer against the real Windows headers and import libraries,
# with our own libraries and the picture codecs beside it, and the two programs with their folders:
# trevolian.exe, and quarvel.exe beside the classic's own bass.dll and pngloader.dll. Nothing of platform/ is built:
# the system stands where the layer stands (quarvel::windows_api, cmake/QuarvelThirdParty.cmake).
# The program folders' data and the programs' resource pictures come from the data tools run on the
# build host, in a host build of this source (by default the one scripts/build makes, configured here
# when missing) that both Windows builds share; each folder then holds the files its build/ twin's
# layout lists.
set(QUARVEL_HOST_BUILD_DIR ${PROJECT_SOURCE_DIR}/build CACHE PATH "The host build whose data tools make the data")
set(QUARVEL_HOST_RESOURCE_DIR ${QUARVEL_HOST_BUILD_DIR}/resources)
add_custom_target(host_data
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DHOST_BUILD_DIR=${QUARVEL_HOST_BUILD_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/host_data.cmake
  BYPRODUCTS ${QUARVEL_HOST_RESOURCE_DIR}/launcher.bmp ${QUARVEL_HOST_RESOURCE_DIR}/quarvel.ico
             ${QUARVEL_HOST_RESOURCE_DIR}/trevolian.ico
  COMMENT "Making the data in the host build ${QUARVEL_HOST_BUILD_DIR}"
  VERBATIM)
foreach(edition trevolian quarvel)
  add_custom_target(${edition}_data ALL
    COMMAND ${CMAKE_COMMAND} -DLAYOUT=${QUARVEL_HOST_BUILD_DIR}/modules/tools/${edition}_layout.txt
            -DFROM=${QUARVEL_HOST_BUILD_DIR}/${edition} -DTO=${CMAKE_BINARY_DIR}/${edition}
            -P ${PROJECT_SOURCE_DIR}/cmake/copy_layout.cmake
    COMMENT "Laying out ${edition}'s data"
    VERBATIM)
  add_dependencies(${edition}_data host_data)
endforeach()

enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/QuarvelWindowsStrip.cmake)
foreach(dir imagecodecs libraries engine game main_edition classic programs/trevolian programs/quarvel)
  add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/modules/${dir})
endforeach()

# The game module's suite and the engine tests that need no layer hooks, run by ctest under Wine.
enable_testing()
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/windows ${CMAKE_BINARY_DIR}/modules/tests/windows)
