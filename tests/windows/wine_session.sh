# The desktop session the Windows runs share, sourced by each run script: a Wine prefix kept in the
# build folder, Xvfb without a window manager, sound captured by ALSA's file plug-in, keys through
# xdotool, screenshots of the root window, and polling waits. Linux programs run in the same session
# so that both builds are pictured the same way.
# shellcheck shell=bash disable=SC2034 # the variables are read by the scripts that source it

WINDOWS_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$WINDOWS_TESTS/../.." && pwd)
PYTHON=/usr/bin/python3  # Debian's, with nothing added

export WINEPREFIX=${QUARVEL_WINEPREFIX:-$REPO/build-windows/wineprefix}
export WINEDEBUG=-all
WINE64=$(command -v wine64 || echo /usr/lib/wine/wine64)

# Generous: CI may run on a loaded two-core machine.
START_DEADLINE=90
STEP_DEADLINE=60

check() { echo "-- $*"; }
# Fails the run; the last picture taken and the program's output stay in FAILURE_FOLDER when set.
fail() {
  echo "FAILED: $*" >&2
  if [ -n "${FAILURE_FOLDER:-}" ] && [ -n "${SESSION:-}" ]; then
    mkdir -p "$FAILURE_FOLDER"
    cp "$SESSION"/shown.png "$SESSION"/program.log "$FAILURE_FOLDER"/ 2>/dev/null || true
    echo "the last picture and the program's output are in $FAILURE_FOLDER" >&2
  fi
  exit 1
}

# The first start of a prefix takes about half a minute; later runs of the same CI job reuse it.
ensure_wineprefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return
  check "making the Wine prefix $WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  "$WINE64" wineboot -i >/dev/null 2>&1
  wineserver -w
}

# Runs the command on a virtual desktop of its own (WIDTHxHEIGHT), without a window manager.
on_desktop() {
  local size=$1
  shift
  xvfb-run -a -s "-screen 0 ${size}x24" "$@"
}

# A scratch folder for the session: its HOME holds the ALSA configuration that sends every sound to a
# file. Wine's server is ended with the session, since it would keep the desktop's display.
begin_session() {
  SESSION=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-wine.XXXXXX")
  export HOME=$SESSION/home
  mkdir -p "$HOME"
  trap end_session EXIT
  ensure_wineprefix
}

end_session() {
  stop_program
  local helper
  for helper in "${HELPER_PIDS[@]}"; do kill "$helper" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$SESSION"
}

# Every sound the next program plays lands in the file as raw samples (the null device plays nothing).
capture_sound_in() {
  cat >"$HOME/.asoundrc" <<EOF
pcm.!default { type file; slave.pcm "null"; file "$1"; format "raw" }
EOF
}

# Polls the command until it succeeds; fails the run with the description after the deadline.
wait_for() {
  local deadline=$(($(date +%s) + $1)) what=$2
  shift 2
  until "$@"; do
    [ -z "${PROGRAM_PID:-}" ] || program_running || fail "the program ended while waiting for $what$(program_log_tail)"
    [ "$(date +%s)" -lt "$deadline" ] || fail "no $what within the deadline$(program_log_tail)"
    sleep 0.2
  done
}

# The sprite sheet's large digit 1, where the sheet's regions (the game's own table) put it.
digit_one_sprite() {
  local regions=$REPO/game/drawing/sprite_regions.h x y width height
  x=$(sed -n 's/.*LargeDigitX\[10\] = {[0-9]*, *\([0-9]*\),.*/\1/p' "$regions")
  width=$(sed -n 's/.*LargeDigitWidth\[10\] = {[0-9]*, *\([0-9]*\),.*/\1/p' "$regions")
  y=$(sed -n 's/.*LargeDigitY = \([0-9]*\);.*/\1/p' "$regions")
  height=$(sed -n 's/.*LargeDigitHeight = \([0-9]*\);.*/\1/p' "$regions")
  [ -n "$x$width$y$height" ] || fail "no large digits in $regions"
  echo "$x,$y,$width,$height"
}
HUD_STAGE_NUMBER=130,577  # where the HUD draws the stage's number

# The HUD reads stage 1 (the program's sprite sheet SHEET, channel tolerance TOLERANCE): the curtain
# has opened on the stage.
hud_reads_stage_one() {
  window_shows "$1" sprite "$2" --area "$(digit_one_sprite)" --at $HUD_STAGE_NUMBER --tolerance "$3" --min-percent 85
}

# A copy of a program folder (or of the folder a link names) without what a run writes.
fresh_program_folder() {
  rm -rf "$2"
  mkdir -p "$2"
  cp -r "$1/." "$2"
  rm -f "$2"/screenshot*.tga "$2/scores.txt" "$2/mosk/quarvel.cfg"
}

# Starts the program in its folder, in the background, with its output in the session's log.
start_program() {
  local folder=$1
  shift
  PROGRAM_LOG=$SESSION/program.log
  (cd "$folder" && exec "$@") >"$PROGRAM_LOG" 2>&1 &
  PROGRAM_PID=$!
  PROGRAM_CODE=
}

# A helper process the program talks to (a stand-in service), ended with the session.
HELPER_PIDS=()
start_background() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  HELPER_PIDS+=($!)
}

program_running() {
  [ -n "${PROGRAM_PID:-}" ] && kill -0 "$PROGRAM_PID" 2>/dev/null
}

program_log_tail() {
  [ -s "${PROGRAM_LOG:-}" ] && printf '\n%s' "$(tail -n 20 "$PROGRAM_LOG")"
}

# Waits for the program to end and keeps its exit code in PROGRAM_CODE.
wait_for_exit() {
  local deadline=$(($(date +%s) + $1))
  while program_running; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "the program did not end within the deadline"
    sleep 0.2
  done
  PROGRAM_CODE=0
  wait "$PROGRAM_PID" || PROGRAM_CODE=$?
  PROGRAM_PID=
}

stop_program() {
  program_running || return 0
  kill "$PROGRAM_PID" 2>/dev/null || true
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=
}

# The window helpers below take a window's whole name and look it up on each call: a program may
# replace its window (the main edition does when it changes its display back end).
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

has_window_named() { [ -n "$(window_named "$1")" ]; }

window_id() {
  local id
  id=$(window_named "$1")
  [ -n "$id" ] || { echo "no window \"$1\"" >&2; return 1; }
  echo "$id"
}

# Focuses the window (there is no window manager to do it) and holds the keys (xdotool names, held
# together when joined with +) down until the check passes, then lets them go: a game that reads its
# keys once a frame misses a short press while it is slow. A press lost before the window could take
# it is made again every REPRESS_SECONDS, until the deadline.
#   press_until WINDOW KEYS DEADLINE DESCRIPTION COMMAND...
REPRESS_SECONDS=10
press_until() {
  local window=$1 keys=$2 deadline=$(($(date +%s) + $3)) what=$4 id parts reversed i repress shown=
  shift 4
  IFS=+ read -ra parts <<<"$keys"
  reversed=()
  for ((i = ${#parts[@]} - 1; i >= 0; i--)); do reversed+=("${parts[i]}"); done
  until [ -n "$shown" ]; do
    id=$(window_id "$window") || fail "no window \"$window\" to press $keys in"
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool keydown --delay 0 "${parts[@]}"
    repress=$(($(date +%s) + REPRESS_SECONDS))
    until "$@" && shown=yes; do
      if ! program_running || [ "$(date +%s)" -ge "$deadline" ]; then
        xdotool keyup --delay 0 "${reversed[@]}"
        program_running || fail "the program ended while waiting for $what$(program_log_tail)"
        fail "no $what within the deadline$(program_log_tail)"
      fi
      [ "$(date +%s)" -lt "$repress" ] || break
      sleep 0.2
    done
    xdotool keyup --delay 0 "${reversed[@]}"
    [ -n "$shown" ] || ! "$@" || shown=yes  # a press taken late: pressing again would act twice
  done
}

# Asks the window to close as a window manager's close button does.
close_window() {
  local window
  window=$(window_id "$1") && "$PYTHON" "$WINDOWS_TESTS/close_window.py" "$window"
}

# The window's place on the desktop as WIDTHxHEIGHT+X+Y.
window_area() {
  local X Y WIDTH HEIGHT SCREEN WINDOW geometry
  geometry=$(xdotool getwindowgeometry --shell "$(window_id "$1" 2>/dev/null)" 2>/dev/null) || return 1
  eval "$geometry"
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

# What the window shows, cut from a screenshot of the whole desktop; scaled to PICTURE_SIZE when set
# (a Linux program shows its picture scaled to the desktop).
capture_window() {
  local area
  area=$(window_area "$1") || return 1
  import -window root -crop "$area" +repage ${PICTURE_SIZE:+-resize "$PICTURE_SIZE!"} "$2"
}

frames() { "$PYTHON" "$WINDOWS_TESTS/frames.py" "$@"; }

# Takes a fresh picture of the window into $SESSION/shown.png and runs a picture check on it:
#   window_shows WINDOW COMMAND [FILE...] [options]   (the picture comes last among the files)
window_shows() {
  local window=$1 command=$2
  shift 2
  capture_window "$window" "$SESSION/shown.png" && frames "$command" "$@" "$SESSION/shown.png" >/dev/null
}
