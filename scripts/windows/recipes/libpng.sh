# libpng 1.6 as libpng16.a (and the libpng.a name), over the system's cross-built zlib: its static
# libz.a, named outright, since find_package prefers the import library libz.dll.a beside it.
RECIPE_PACKAGE=libpng1.6
build_recipe() {
  cmake_build -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_INCLUDE_DIR="/usr/$TRIPLE/include" -DZLIB_LIBRARY="/usr/$TRIPLE/lib/libz.a"
}
