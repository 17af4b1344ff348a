# libogg.a, which libvorbis builds on.
RECIPE_PACKAGE=libogg
build_recipe() {
  cmake_build -DINSTALL_DOCS=OFF
}
