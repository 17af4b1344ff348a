# Builds the third-party static libraries for one triple into build-windows/thirdparty/<triple>/,
# or copies them from the cache. The .complete stamp, holding the key, is written last, once the
# check programs have linked (and run) against the prefix, so a stamped or cached prefix is a checked one.
RECIPES=(libpng libjpeg-turbo giflib libogg libvorbis libdumb googletest)

recipe_packages() {
  local recipe
  for recipe in "${RECIPES[@]}"; do (source "$WINDOWS_SCRIPTS/recipes/$recipe.sh" && echo "$RECIPE_PACKAGE"); done
}

build_library() {
  local recipe=$1
  SOURCE_INDEX=$SOURCE_INDEX "$WINDOWS_SCRIPTS/run_recipe.sh" "$TRIPLE" "$recipe" "$PREFIX" \
    >"$LOGS/$recipe.log" 2>&1 || {
    tail -n 40 "$LOGS/$recipe.log" >&2
    echo "building $recipe for $TRIPLE failed; the whole log is $LOGS/$recipe.log" >&2
    return 1
  }
}

build_thirdparty() {
  local TRIPLE=$1 PREFIX key started=$SECONDS recipe
  key=$(prefix_key "$TRIPLE")
  if [ "$(cat "$(thirdparty_prefix "$TRIPLE")/.complete" 2>/dev/null)" = "$key" ]; then
    say "third-party libraries for $TRIPLE are up to date ($key)"
    return
  fi
  if restore_prefix "$TRIPLE" "$key"; then
    say "third-party libraries for $TRIPLE copied from the cache ($key) in $((SECONDS - started)) s"
    return
  fi
  # Built beside the prefix in use and swapped in when checked: a build that fails, or one still
  # running, leaves the previous prefix whole for whoever builds against it.
  PREFIX=$(staging_prefix "$TRIPLE")
  LOGS=$OUT/logs/$TRIPLE
  rm -rf "$PREFIX" && mkdir -p "$PREFIX" "$LOGS"
  for recipe in "${RECIPES[@]}"; do
    say "building $recipe for $TRIPLE"
    build_library "$recipe"
  done
  make_prefix_relocatable
  check_thirdparty "$TRIPLE" "$PREFIX"
  echo "$key" >"$PREFIX/.complete"
  swap_in_prefix "$TRIPLE"
  save_prefix "$TRIPLE" "$key"
  say "third-party libraries for $TRIPLE built in $((SECONDS - started)) s ($key)"
}
