# libvorbis.a, libvorbisfile.a (and libvorbisenc.a) over the libogg installed before it.
RECIPE_PACKAGE=libvorbis
build_recipe() {
  cmake_build
}
