# The Windows build: the code above the layer against the real Windows headers and import libraries,
# with only our image kit and module-header check beside it, and the two programs with their folders:
# trevolian.exe, and quarvel.exe beside the classic's own bass.dll and pngloader.dll.
# The subsystem folders link the target names the Linux layer defines; here they name the real system.
if(NOT QUARVEL_THIRDPARTY_PREFIX OR NOT EXISTS ${QUARVEL_THIRDPARTY_PREFIX}/include)
  message(FATAL_ERROR "QUARVEL_THIRDPARTY_PREFIX must name the cross-built third-party libraries (scripts/build-windows)")
endif()

# A static third-party library of the prefix (or, for zlib, of mingw-w64) as the imported target TARGET.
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
quarvel_windows_library(quarvel_dumb dumb.h dumb)
quarvel_windows_library(PkgConfig::QV_VORBIS vorbis/vorbisfile.h vorbisfile vorbis ogg)
quarvel_windows_library(quarvel_codecs png.h png16 jpeg gif z)
add_library(PkgConfig::QV_GL INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::QV_GL PROPERTIES INTERFACE_LINK_LIBRARIES opengl32)

# Our own headers that are no Windows stand-ins, gathered apart from the layer's: the real headers
# take the place of the rest. crt_win.h has a Windows form of its own.
set(own_headers ${CMAKE_BINARY_DIR}/modules/own_include)
foreach(header ximage.h module_header.h bass.h pngloader.h program_resources.h)
  configure_file(${PROJECT_SOURCE_DIR}/platform/include/${header} ${own_headers}/${header} COPYONLY)
endforeach()

file(GLOB imagekit_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/imagekit/*.cpp
     ${PROJECT_SOURCE_DIR}/platform/modules/*.cpp)
add_library(quarvel_imagekit STATIC ${imagekit_sources})
target_include_directories(quarvel_imagekit
  PUBLIC ${PROJECT_SOURCE_DIR}/platform/windows_side ${own_headers}
  PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(quarvel_imagekit PRIVATE quarvel_codecs)

# What the code above the layer links as "the platform": the kit and the system's import libraries.
add_library(quarvel_platform INTERFACE)
target_link_libraries(quarvel_platform INTERFACE quarvel_imagekit
  opengl32 gdi32 ddraw dsound dinput dxguid wininet winmm shell32 user32 kernel32 uuid ole32)
# Windows starts WinMain itself, and no Linux library is there to seal away.
add_library(quarvel_winmain INTERFACE)
add_library(quarvel_layer_seal INTERFACE)

enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/QuarvelWindowsStrip.cmake)
set(QUARVEL_HOST_RESOURCE_DIR ${CMAKE_BINARY_DIR}/host/resources)  # the host build's resource pictures
foreach(dir platform/bass platform/pngloader engine game main_edition classic programs/trevolian programs/quarvel)
  add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/modules/${dir})
endforeach()

# The program folders' data and the launcher's resource pictures come from the data tools run on the
# build host, in a host build of this same source that builds nothing but them; each folder then holds
# them as its build/ twin does.
include(ExternalProject)
ExternalProject_Add(host_data
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/host
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target trevolian_data quarvel_data resource_pictures
  BUILD_BYPRODUCTS ${QUARVEL_HOST_RESOURCE_DIR}/launcher.bmp ${QUARVEL_HOST_RESOURCE_DIR}/quarvel.ico
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
foreach(edition trevolian quarvel)
  add_custom_target(${edition}_data ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/host/${edition} ${CMAKE_BINARY_DIR}/${edition}
    COMMENT "Laying out ${edition}'s data"
    VERBATIM)
  add_dependencies(${edition}_data host_data)
endforeach()

# The game module's suite and the engine tests that need no layer hooks, run by ctest under Wine.
enable_testing()
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/windows ${CMAKE_BINARY_DIR}/modules/tests/windows)
