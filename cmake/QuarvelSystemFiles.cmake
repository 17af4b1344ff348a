# A file that only one system needs stands beside its twin under a parallel name, <name>_posix.cpp
# for Linux and <name>_windows.cpp for Windows, and the build takes the one of the system it builds
# for; code never chooses by #ifdef.

# Takes the other system's twins out of the source list VAR.
function(quarvel_keep_system_files var)
  if(WIN32)
    set(other_system posix)
  else()
    set(other_system windows)
  endif()
  list(FILTER ${var} EXCLUDE REGEX "_${other_system}\\.cpp$")
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()
