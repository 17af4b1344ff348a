# Paths, triples and small helpers shared by every stage of scripts/build-windows.
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WINDOWS_SCRIPTS=$REPO/scripts/windows
OUT=$REPO/build-windows
SOURCES=$OUT/sources
TRIPLES=(x86_64-w64-mingw32 i686-w64-mingw32)
JOBS=${JOBS:-$(nproc)}

# The architecture part of a triple, as the toolchain files are named.
triple_arch() { echo "${1%%-*}"; }

toolchain_file() { echo "$REPO/cmake/toolchains/mingw-w64-$(triple_arch "$1").cmake"; }

thirdparty_prefix() { echo "$OUT/thirdparty/$1"; }

# Where a triple's prefix is made before it replaces the one in use.
staging_prefix() { echo "$OUT/thirdparty/.$1.staging"; }

swap_in_prefix() {
  rm -rf "$(thirdparty_prefix "$1")"
  mv "$(staging_prefix "$1")" "$(thirdparty_prefix "$1")"
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Writes standard input to FILE, asking for root only where the folder is not writable.
write_as_needed() {
  if [ -w "$(dirname "$1")" ]; then cat >"$1"; else as_root tee "$1" >/dev/null; fi
}
