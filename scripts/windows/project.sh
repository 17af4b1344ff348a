# Configures and builds the project for one triple in build-windows/<triple>/ against its prefix.
build_project() {
  local triple=$1
  shift
  say "configuring build-windows/$triple"
  cmake -S "$REPO" -B "$OUT/$triple" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$(toolchain_file "$triple")" \
    -DQUARVEL_THIRDPARTY_PREFIX="$(thirdparty_prefix "$triple")" >/dev/null
  say "building ${*:-everything} for $triple"
  cmake --build "$OUT/$triple" ${1+--target "$@"}
}

# The 64-bit program folder, laid out by the build as the Linux one is, is the one build-windows/ shows.
link_program_folder() {
  local folder=$OUT/${TRIPLES[0]}/trevolian
  [ -d "$folder" ] && ln -sfn "${TRIPLES[0]}/trevolian" "$OUT/trevolian"
}
