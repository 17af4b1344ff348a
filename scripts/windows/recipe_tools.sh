# The shared steps of the library recipes: a CMake project built and installed with the project's own
# toolchain file, and a plain archive for libraries whose makefiles only know their own platform.
# A recipe runs with TRIPLE, SRC (unpacked source), BUILD (empty build folder) and PREFIX set.

cmake_build() {
  cmake -S "$SRC" -B "$BUILD" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$(toolchain_file "$TRIPLE")" -DQUARVEL_THIRDPARTY_PREFIX="$PREFIX" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$BUILD" -j "$JOBS"
  cmake --install "$BUILD"
}

# Compiles the given C files (relative to SRC), a few at a time, into PREFIX/lib/lib<name>.a.
archive_build() {
  local name=$1 file objects=()
  shift
  for file in "$@"; do objects+=("$BUILD/$(echo "${file%.c}" | tr / _).o"); done
  for file in "$@"; do printf '%s\n' "$SRC/$file" "$BUILD/$(echo "${file%.c}" | tr / _).o"; done |
    CC="$TRIPLE-gcc-posix" INCLUDES="-I$SRC/include -I$SRC" xargs -P "$JOBS" -n 2 \
      sh -c 'exec "$CC" -O2 -w $INCLUDES -c "$0" -o "$1"'
  mkdir -p "$PREFIX/lib"
  "$TRIPLE-ar" rcs "$PREFIX/lib/lib$name.a" "${objects[@]}"
}

install_headers() {
  mkdir -p "$PREFIX/include"
  (cd "$SRC" && cp "$@" "$PREFIX/include/")
}

# Pkg-config files name the prefix they were built in; make them name their own place instead, so
# that a prefix copied from the cache into another clone still holds.
make_prefix_relocatable() {
  local pc
  for pc in "$PREFIX"/lib/pkgconfig/*.pc; do
    sed -i "s|$PREFIX|\${pcfiledir}/../..|g" "$pc"
  done
}
