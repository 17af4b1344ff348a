# Links a tiny program against each third-party library per triple, and runs the 64-bit ones under
# Wine: a prefix that builds but links or runs wrongly fails here, before the project uses it.
# Each entry: the program's source in checks/ and the libraries it links, in link order.
LIBRARY_CHECKS=(
  "png_check.c -lpng16 -lz"
  "jpeg_check.c -ljpeg"
  "gif_check.c -lgif"
  "vorbis_check.c -lvorbisfile -lvorbisenc -lvorbis -logg"
  "dumb_check.c -ldumb"
  "gtest_check.cpp -lgmock -lgtest_main -lgtest"
)

# The package files a project finds the libraries by must name static libraries only: an import
# library there (zlib's libz.dll.a lies beside libz.a) would make the programs need its DLL.
check_no_import_libraries() {
  local prefix=$1 named
  named=$(grep -rlE '[^ "]*\.dll\.a' "$prefix/lib" --include='*.cmake' --include='*.pc' || true)
  [ -z "$named" ] || { echo "these name an import library, not a static one: $named" >&2; return 1; }
}

check_thirdparty() {
  local triple=$1 prefix=$2 bin entry source libraries compiler program
  check_no_import_libraries "$prefix"
  bin=$OUT/checks/$triple
  mkdir -p "$bin"
  [ "$triple" = "${TRIPLES[0]}" ] && ensure_wineprefix
  for entry in "${LIBRARY_CHECKS[@]}"; do
    read -r source libraries <<<"$entry"
    compiler=$triple-gcc-posix
    [ "${source##*.}" = cpp ] && compiler=$triple-g++-posix
    program=$bin/${source%.*}.exe
    # shellcheck disable=SC2086 # the libraries are separate words
    "$compiler" -O1 -Wall -Wextra -Werror -static -isystem "$prefix/include" \
      "$WINDOWS_SCRIPTS/checks/$source" -o "$program" -L"$prefix/lib" $libraries
    if [ "$triple" = "${TRIPLES[0]}" ]; then
      run_under_wine "$program" >"${program%.exe}.log" 2>&1 ||
        { cat "${program%.exe}.log" >&2; echo "${program##*/} failed under Wine" >&2; return 1; }
    fi
  done
  if [ "$triple" = "${TRIPLES[0]}" ]; then
    say "$triple: every library check program links and runs under Wine"
  else
    say "$triple: every library check program links (32-bit programs are not run)"
  fi
}
