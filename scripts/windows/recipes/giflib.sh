# giflib's libgif.a: its makefile builds for Unix only, so the library's own sources are compiled here.
RECIPE_PACKAGE=giflib
build_recipe() {
  archive_build gif dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c \
    openbsd-reallocarray.c quantize.c
  install_headers gif_lib.h
}
