# libpng 1.6 as libpng16.a (and the libpng.a name), over the system's cross-built zlib.
RECIPE_PACKAGE=libpng1.6
build_recipe() {
  cmake_build -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
}
