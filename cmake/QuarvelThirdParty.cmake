# The libraries our code links beyond its own, under one name on both systems, found per system:
# on Linux the Debian packages (pkg-config), on Windows the cross-built prefix of scripts/build-windows
# and the system's import libraries. quarvel::windows_api is what code above the layer calls the
# Windows API through: our layer on Linux, the system itself on Windows.
if(WIN32)
  if(NOT QUARVEL_THIRDPARTY_PREFIX OR NOT EXISTS ${QUARVEL_THIRDPARTY_PREFIX}/include)
    message(FATAL_ERROR "QUARVEL_THIRDPARTY_PREFIX must name the cross-built third-party libraries (scripts/build-windows)")
  endif()
  quarvel_windows_library(quarvel::dumb dumb.h dumb)
  quarvel_windows_library(quarvel::vorbis vorbis/vorbisfile.h vorbisfile vorbis ogg)
  quarvel_windows_library(quarvel::codecs png.h png16 jpeg gif z)
  quarvel_windows_library(quarvel::png png.h png16 z)
  quarvel_system_library(quarvel::gl opengl32)
  quarvel_system_library(quarvel::windows_api opengl32 gdi32 ddraw dsound dinput dxguid wininet winmm
                         shell32 user32 kernel32 uuid ole32)
  # The one header only our layer has, in its Windows form.
  set_property(TARGET quarvel::windows_api PROPERTY
    INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/cmake/windows_include)
else()
  find_package(Threads REQUIRED)
  quarvel_require_modules(quarvel::sdl2 sdl2=libsdl2-dev)
  quarvel_require_modules(quarvel::codecs libpng=libpng-dev libjpeg=libjpeg-dev libgif=libgif-dev zlib=zlib1g-dev)
  quarvel_require_modules(quarvel::png libpng=libpng-dev)
  quarvel_require_modules(quarvel::curl libcurl=libcurl4-openssl-dev)
  quarvel_require_modules(quarvel::x11 x11=libx11-dev)
  quarvel_require_modules(quarvel::gl gl=libgl-dev)
  quarvel_require_modules(quarvel::vorbis vorbisfile=libvorbis-dev vorbis=libvorbis-dev ogg=libogg-dev)
  # The sound data tool's encoder: the data tools run on the build host only, so Windows needs none.
  quarvel_require_modules(quarvel::vorbisenc vorbisenc=libvorbis-dev vorbis=libvorbis-dev ogg=libogg-dev)
  quarvel_require_library(quarvel::dumb dumb.h dumb libdumb1-dev)
  quarvel_system_library(quarvel::windows_api quarvel_platform)
endif()
