# quarvel_classic_library(<target> <name> <export macro> <source>...): one of the classic edition's own
# libraries, found beside quarvel in its program folder, its header <name>.h beside its sources. On Linux
# a shared library that uses the layer of the program loading it (the program exports it, -rdynamic),
# so it carries no copy of the layer; on Windows <name>.dll over the system's own libraries, exporting
# the plain C names of its header.
function(quarvel_classic_library target name export_macro)
  add_library(${target} SHARED ${ARGN})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${QUARVEL_CLASSIC_DIR} RUNTIME_OUTPUT_DIRECTORY ${QUARVEL_CLASSIC_DIR})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(WIN32)
    target_link_libraries(${target} PRIVATE quarvel::windows_api)
    target_compile_definitions(${target} PRIVATE "${export_macro}=__declspec(dllexport)")
    # The run-times linked in, so that only system libraries are imported; --kill-at exports the
    # undecorated names a system library exports, and the import library is then remade with the
    # stdcall-decorated symbols that a caller compiled against the header asks for.
    set(def ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    set_target_properties(${target} PROPERTIES PREFIX "")
    target_link_options(${target} PRIVATE -static -Wl,--kill-at,--output-def,${def})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DDEF=${def} -DDLL=${name}.dll -DIMPLIB=$<TARGET_LINKER_FILE:${target}>
              -DDLLTOOL=${CMAKE_DLLTOOL} -P ${PROJECT_SOURCE_DIR}/cmake/windows_import_library.cmake
      VERBATIM)
    quarvel_windows_strip(${target})
  else()
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:quarvel_platform,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(${target} INTERFACE quarvel::windows_api)
    target_link_options(${target} INTERFACE -rdynamic)
  endif()
endfunction()
