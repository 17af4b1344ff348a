# libjpeg-turbo's libjpeg.a with its SIMD code (assembled by nasm); the TurboJPEG API is not used.
RECIPE_PACKAGE=libjpeg-turbo
build_recipe() {
  cmake_build -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON
}
