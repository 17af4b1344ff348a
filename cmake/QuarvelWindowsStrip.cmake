# quarvel_windows_strip(<target>): the program folders hold stripped programs and libraries, fit to ship;
# each one's debug information goes to symbols/<file>.debug in the build folder beside them, and the
# shipped file names it in a debug link, so a crash report can still be read against it.
if(NOT CMAKE_OBJCOPY)
  message(FATAL_ERROR "The Windows build needs the toolchain's objcopy (binutils-mingw-w64)")
endif()
set(QUARVEL_SYMBOLS_DIR ${CMAKE_BINARY_DIR}/symbols)

function(quarvel_windows_strip target)
  set(symbols ${QUARVEL_SYMBOLS_DIR}/$<TARGET_FILE_NAME:${target}>.debug)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUARVEL_SYMBOLS_DIR}
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${symbols}
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${symbols} $<TARGET_FILE:${target}>
    COMMENT "Stripping $<TARGET_FILE_NAME:${target}>, its symbols kept in symbols/"
    VERBATIM)
endfunction()
