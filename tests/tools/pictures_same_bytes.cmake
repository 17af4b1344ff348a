# Draws every picture again into a scratch folder and compares it byte for byte with the build's.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${PYTHON} ${TOOL} ${WORK_DIR}/bmp ${WORK_DIR}/data ${WORK_DIR}/resources
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the picture tool failed: ${result}")
endif()
file(GLOB_RECURSE again RELATIVE ${WORK_DIR}/data ${WORK_DIR}/data/*)
list(APPEND again_resources launcher.bmp quarvel.ico)
foreach(name ${again})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/data/${name} ${DATA_DIR}/${name}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${name} differs from the build's copy")
  endif()
endforeach()
foreach(name ${again_resources})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/resources/${name}
                  ${RESOURCE_DIR}/${name} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "resource ${name} differs from the build's copy")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
