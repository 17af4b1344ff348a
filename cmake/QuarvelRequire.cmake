# Configure-time requirements that stop configure with the Debian package to install, instead of
# leaving a program or a suite out of the build; and the Windows build's libraries, found in its prefix.

# Finds program NAME into VAR (extra find_program arguments may follow PACKAGE); fails naming PACKAGE.
function(quarvel_require_program var name package)
  find_program(${var} NAMES ${name} ${ARGN})
  if(NOT ${var})
    message(FATAL_ERROR "${name} was not found: install the Debian package ${package} (scripts/install-deps)")
  endif()
endfunction()

# Imports the pkg-config modules given as MODULE=PACKAGE pairs as the target TARGET. pkg-config is
# asked once for them all; only when that fails is each asked alone, to name the missing one's package.
function(quarvel_require_modules target)
  find_package(PkgConfig QUIET)
  if(NOT PKG_CONFIG_FOUND)
    message(FATAL_ERROR "pkg-config was not found: install the Debian package pkg-config (scripts/install-deps)")
  endif()
  set(modules "")
  set(packages "")
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 module)
    list(GET pair 1 package)
    list(APPEND modules ${module})
    list(APPEND packages ${package})
  endforeach()
  string(MAKE_C_IDENTIFIER ${target} id)
  pkg_check_modules(${id} QUIET IMPORTED_TARGET GLOBAL ${modules})
  if(NOT ${id}_FOUND)
    foreach(module package IN ZIP_LISTS modules packages)
      pkg_check_modules(quarvel_probe_${module} QUIET ${module})
      if(NOT quarvel_probe_${module}_FOUND)
        message(FATAL_ERROR "The library ${module} was not found: install the Debian package ${package} (scripts/install-deps)")
      endif()
    endforeach()
    message(FATAL_ERROR "pkg-config finds ${modules} one by one but not together: see `pkg-config --libs ${modules}`")
  endif()
  add_library(${target} ALIAS PkgConfig::${id})
endfunction()

# A library found by header and name, as the imported target TARGET; fails naming PACKAGE.
function(quarvel_require_library target header library package)
  string(MAKE_C_IDENTIFIER ${target} id)
  find_path(${id}_INCLUDE_DIR NAMES ${header})
  find_library(${id}_LIBRARY NAMES ${library})
  if(NOT ${id}_INCLUDE_DIR OR NOT ${id}_LIBRARY)
    message(FATAL_ERROR "The library ${library} (${header}) was not found: install the Debian package ${package} (scripts/install-deps)")
  endif()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${${id}_INCLUDE_DIR} INTERFACE_LINK_LIBRARIES ${${id}_LIBRARY})
endfunction()

# A static library of the Windows build's prefix (or, for zlib, of mingw-w64), from its header and
# its archives lib<name>.a, as the imported target TARGET.
function(quarvel_windows_library target header)
  string(MAKE_C_IDENTIFIER ${target} id)
  find_path(${id}_INCLUDE_DIR NAMES ${header} REQUIRED)
  set(libraries)
  foreach(name IN LISTS ARGN)
    find_library(${id}_${name}_LIBRARY NAMES lib${name}.a REQUIRED)
    list(APPEND libraries ${${id}_${name}_LIBRARY})
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${${id}_INCLUDE_DIR} INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

# TARGET as the libraries named after it: the system's own, or a target of this build.
function(quarvel_system_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
