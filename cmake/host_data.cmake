# cmake -DSOURCE_DIR=... -DHOST_BUILD_DIR=... -P host_data.cmake: builds the data and the resource
# pictures in the host build HOST_BUILD_DIR of SOURCE_DIR, configuring it first as scripts/build does
# when it is not there yet.
if(NOT EXISTS ${HOST_BUILD_DIR}/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${HOST_BUILD_DIR} -G Ninja
                          -DCMAKE_BUILD_TYPE=RelWithDebInfo
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOST_BUILD_DIR}
                        --target trevolian_data quarvel_data resource_pictures
                COMMAND_ERROR_IS_FATAL ANY)
