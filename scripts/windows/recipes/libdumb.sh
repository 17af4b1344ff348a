# DUMB 0.9.3's libdumb.a from its original tarball (the mirror lacks the Debian part). Its makefile
# asks questions and builds the Allegro part too, so the core, helper and module-reader sources are
# compiled here.
RECIPE_PACKAGE=libdumb
RECIPE_FETCH=fetch_original_tarball
build_recipe() {
  local sources
  mapfile -t sources < <(cd "$SRC" && ls src/core/*.c src/helpers/*.c src/it/*.c)
  archive_build dumb "${sources[@]}"
  install_headers include/dumb.h
}
