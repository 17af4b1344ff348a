#!/usr/bin/env bash
# quarvel.exe under Wine on Xvfb: the launcher with its picture, Play in a window, stage 1, sound, the
# settings file in the classic layout, and no start at all without bass.dll or pngloader.dll.
#   tests/windows/quarvel_wine_run.sh [FRAMES_FOLDER]
# The frames stay in FRAMES_FOLDER (build-windows/e2e/quarvel) to look at.
set -euo pipefail
# shellcheck source=tests/windows/wine_session.sh
source "$(dirname "$0")/wine_session.sh"

WINDOWS_FOLDER=${QUARVEL_WINDOWS_CLASSIC_DIR:-$REPO/build-windows/quarvel}
FRAMES=${1:-$REPO/build-windows/e2e/quarvel}
FAILURE_FOLDER=$FRAMES/failed  # read by the session helper

LAUNCHER_TITLE="Welcome to QUARVEL"
WINDOW_TITLE=QUARVEL
LAUNCHER_PICTURE=15,15,200,128  # bitmap 106 in the dialog's client area
FULL_SCREEN_BOX=25,161          # the check box and Play, in the dialog window
PLAY_BUTTON=428,217

click_in() {
  local window x y
  window=$(window_id "$1") || return 1
  IFS=, read -r x y <<<"$2"
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

sound_captured() { [ -f "$1" ] && frames sound "$1" >/dev/null; }

# The launcher, Play with full screen unchecked, Enter to the stage choice and Enter to stage 1.
play_in_a_window() {
  begin_session
  local folder=$SESSION/program sound=$SESSION/sound.raw
  fresh_program_folder "$WINDOWS_FOLDER" "$folder"
  capture_sound_in "$sound"
  mkdir -p "$FRAMES"
  start_program "$folder" "$WINE64" quarvel.exe
  wait_for $START_DEADLINE "launcher picture" \
    window_shows "$LAUNCHER_TITLE" colours --area "$LAUNCHER_PICTURE" --min-colours 8
  cp "$SESSION/shown.png" "$FRAMES/launcher.png"
  check "the launcher shows with its picture"
  click_in "$LAUNCHER_TITLE" "$FULL_SCREEN_BOX"
  click_in "$LAUNCHER_TITLE" "$PLAY_BUTTON"
  wait_for $START_DEADLINE "window \"$WINDOW_TITLE\"" has_window_named "$WINDOW_TITLE"
  [[ $(window_area "$WINDOW_TITLE") == 800x600+* ]] || fail "the game window is not 800x600"
  check "Play opened the game in an 800x600 window"
  wait_for $STEP_DEADLINE "title screen" window_shows "$WINDOW_TITLE" colours --min-colours 16
  cp "$SESSION/shown.png" "$FRAMES/title.png"
  # Without a window manager nothing activates the window, and the keyboard reads only an active one.
  click_in "$WINDOW_TITLE" 400,300
  cp "$SESSION/shown.png" "$SESSION/title.png"
  press_until "$WINDOW_TITLE" Return $STEP_DEADLINE "stage choice" \
    window_shows "$WINDOW_TITLE" differ "$SESSION/title.png" --min-percent 20
  press_until "$WINDOW_TITLE" Return $STEP_DEADLINE "stage 1" \
    hud_reads_stage_one "$WINDOW_TITLE" "$folder/gfx/sprites.bmp" 12
  cp "$SESSION/shown.png" "$FRAMES/stage.png"
  check "Enter reached stage 1"
  wait_for $STEP_DEADLINE "sound in the ALSA file" sound_captured "$sound"
  check "sound reached the ALSA file plug-in"
  wait_for $STEP_DEADLINE "settings file" test -s "$folder/mosk/quarvel.cfg"
  [ "$(head -n 1 "$folder/mosk/quarvel.cfg" | tr -d '\r')" = QV ] || fail "the settings file is not in the classic layout"
  check "the settings file is written in the classic layout"
  end_session
  trap - EXIT
}

# The program's imports are resolved before it runs: without either library Wine refuses to start it.
refuses_without() {
  begin_session
  local folder=$SESSION/program
  fresh_program_folder "$WINDOWS_FOLDER" "$folder"
  rm "$folder/$1"
  start_program "$folder" env WINEDEBUG=err+module "$WINE64" quarvel.exe
  wait_for_exit $START_DEADLINE
  [ "$PROGRAM_CODE" -ne 0 ] || fail "quarvel.exe ended with code 0 without $1"
  grep -q "$1" "$PROGRAM_LOG" || fail "Wine did not name the missing $1$(program_log_tail)"
  check "without $1 it does not start (code $PROGRAM_CODE)"
  end_session
  trap - EXIT
}

# Each step runs in a desktop of its own; the script calls itself inside it.
case ${QUARVEL_WINE_STEP:-} in
  window) play_in_a_window ;;
  bass.dll | pngloader.dll) refuses_without "$QUARVEL_WINE_STEP" ;;
  *)
    for step in window bass.dll pngloader.dll; do on_desktop 1024x768 env QUARVEL_WINE_STEP=$step "$0" "$FRAMES"; done
    echo "quarvel.exe under Wine: every check passed"
    ;;
esac
