# quarvel.rc read two ways: the tables tools/resources/ generates for Linux, dumped by a small program,
# against what windres compiles from it for Windows.
quarvel_require_program(QUARVEL_WINDRES x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64)
set(rc_script ${PROJECT_SOURCE_DIR}/programs/quarvel/quarvel.rc)
set(rc_tables ${CMAKE_CURRENT_BINARY_DIR}/quarvel_resources_for_dump.cpp)
quarvel_resource_tables(${rc_tables} ${rc_script})
add_executable(resource_tables_dump ${CMAKE_CURRENT_LIST_DIR}/resource_tables_dump.cpp ${rc_tables})
target_include_directories(resource_tables_dump PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(resource_tables_dump PRIVATE quarvel_platform)
add_test(NAME resources_same_as_windres
         COMMAND ${QUARVEL_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/resources_same_as_windres.py ${QUARVEL_WINDRES}
                 $<TARGET_FILE:resource_tables_dump> ${rc_script}
                 -I ${PROJECT_SOURCE_DIR} -I ${CMAKE_BINARY_DIR}/resources)
set_tests_properties(resources_same_as_windres PROPERTIES LABELS tools)
