# Configure-time requirements that stop configure with the Debian package to install, instead of
# leaving a program or a suite out of the build.

# Finds program NAME into VAR (extra find_program arguments may follow PACKAGE); fails naming PACKAGE.
function(quarvel_require_program var name package)
  find_program(${var} NAMES ${name} ${ARGN})
  if(NOT ${var})
    message(FATAL_ERROR "${name} was not found: install the Debian package ${package} (scripts/install-deps)")
  endif()
endfunction()

# Imports the pkg-config modules given as MODULE=PACKAGE pairs into the target PkgConfig::PREFIX;
# the first missing module fails configure naming its package.
function(quarvel_require_modules prefix)
  find_package(PkgConfig QUIET)
  if(NOT PKG_CONFIG_FOUND)
    message(FATAL_ERROR "pkg-config was not found: install the Debian package pkg-config (scripts/install-deps)")
  endif()
  set(modules "")
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 module)
    list(GET pair 1 package)
    pkg_check_modules(quarvel_probe_${module} QUIET ${module})
    if(NOT quarvel_probe_${module}_FOUND)
      message(FATAL_ERROR "The library ${module} was not found: install the Debian package ${package} (scripts/install-deps)")
    endif()
    list(APPEND modules ${module})
  endforeach()
  pkg_check_modules(${prefix} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${modules})
endfunction()

# A library found by header and name, as the imported target TARGET; fails naming PACKAGE.
function(quarvel_require_library target header library package)
  find_path(${target}_INCLUDE_DIR NAMES ${header})
  find_library(${target}_LIBRARY NAMES ${library})
  if(NOT ${target}_INCLUDE_DIR OR NOT ${target}_LIBRARY)
    message(FATAL_ERROR "The library ${library} (${header}) was not found: install the Debian package ${package} (scripts/install-deps)")
  endif()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${${target}_INCLUDE_DIR} INTERFACE_LINK_LIBRARIES ${${target}_LIBRARY})
endfunction()
