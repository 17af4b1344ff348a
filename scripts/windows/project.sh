# Configures and builds the project for one triple in build-windows/<triple>/ against its prefix; both
# triples take their data from the one host build QUARVEL_HOST_BUILD_DIR (by default build/).
build_project() {
  local triple=$1
  shift
  [ -f "$(thirdparty_prefix "$triple")/.complete" ] ||
    { echo "no third-party libraries for $triple yet: run scripts/build-windows thirdparty" >&2; return 1; }
  say "configuring build-windows/$triple"
  cmake -S "$REPO" -B "$OUT/$triple" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$(toolchain_file "$triple")" \
    -DQUARVEL_THIRDPARTY_PREFIX="$(thirdparty_prefix "$triple")" -DQUARVEL_WERROR="${QUARVEL_WERROR:-OFF}" \
    -DQUARVEL_HOST_BUILD_DIR="${QUARVEL_HOST_BUILD_DIR:-$REPO/build}" >/dev/null
  say "building ${*:-everything} for $triple"
  cmake --build "$OUT/$triple" ${1+--target "$@"}
}

# The 64-bit program folders, laid out by the build as the Linux ones are, are the ones build-windows/ shows.
link_program_folder() {
  local program
  for program in trevolian quarvel; do
    if [ -d "$OUT/${TRIPLES[0]}/$program" ]; then ln -sfn "${TRIPLES[0]}/$program" "$OUT/$program"; fi
  done
}
