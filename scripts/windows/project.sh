# Configures and builds the project for one triple in build-windows/<triple>/ against its prefix.
build_project() {
  local triple=$1
  shift
  [ -f "$(thirdparty_prefix "$triple")/.complete" ] ||
    { echo "no third-party libraries for $triple yet: run scripts/build-windows thirdparty" >&2; return 1; }
  say "configuring build-windows/$triple"
  cmake -S "$REPO" -B "$OUT/$triple" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$(toolchain_file "$triple")" \
    -DQUARVEL_THIRDPARTY_PREFIX="$(thirdparty_prefix "$triple")" >/dev/null
  say "building ${*:-everything} for $triple"
  cmake --build "$OUT/$triple" ${1+--target "$@"}
}

# The 64-bit program folder, laid out by the build as the Linux one is, is the one build-windows/ shows.
link_program_folder() {
  local folder=$OUT/${TRIPLES[0]}/trevolian
  if [ -d "$folder" ]; then ln -sfn "${TRIPLES[0]}/trevolian" "$OUT/trevolian"; fi
}
