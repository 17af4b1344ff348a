# Runs 64-bit Windows programs under Wine in a prefix of the build's own (build-windows/wineprefix).
export WINEPREFIX=$OUT/wineprefix
export WINEDEBUG=${WINEDEBUG:--all}
WINE64=$(command -v wine64 || echo /usr/lib/wine/wine64)

# The first start of a prefix takes about half a minute; do it once, before anything is timed.
ensure_wineprefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return
  say "making the Wine prefix $WINEPREFIX"
  "$WINE64" wineboot -i >/dev/null 2>&1
  wineserver -w
}

# A program that hangs fails after five minutes instead of holding the whole run.
run_under_wine() { timeout 300 "$WINE64" "$@"; }
