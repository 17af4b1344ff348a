#!/usr/bin/env bash
# trevolian.exe under Wine on Xvfb, judged against the Linux build's frames: the title, Enter to the
# episode screen and stage 1, the screenshot key, sound, the score and settings files, and code 0 when
# its window is closed; once on OpenGL and once on the Direct3D fall-back.
#   tests/windows/play_trevolian.sh [FRAMES_FOLDER]
# The frames of every run stay in FRAMES_FOLDER (build-windows/e2e/trevolian) to look at.
set -euo pipefail
# shellcheck source=tests/windows/wine_session.sh
source "$(dirname "$0")/wine_session.sh"

WINDOWS_FOLDER=${QUARVEL_WINDOWS_MAIN_DIR:-$REPO/build-windows/trevolian}
LINUX_FOLDER=$REPO/build/trevolian
PICTURES=$REPO/build/modules/tools/pictures/bmp  # as packed into data.dat
SCORE_SERVICE=$REPO/build/modules/tests/score_service/score_service
FRAMES=${1:-$REPO/build-windows/e2e/trevolian}
FAILURE_FOLDER=$FRAMES/failed  # read by the session helper

WINDOW_TITLE=Quarvel  # the caption once loaded
TITLE_TOP=0,0,800,240          # above the score table and the menu cursor
EPISODE_TOP=0,0,800,230        # above the progress bars and the cursor
SCORE_ROW_NAME=195,277,90,16   # row 1's name on the title
STORED_SETTINGS_MAGIC=f4f3     # "QV" scrambled
# The Linux program shows the picture scaled to the 1024x768 desktop, and its frames are scaled back:
# they are compared with a channel tolerance that the smoothing stays within (the Windows program's
# window shows the picture itself, at 800x600).
PICTURE_SIZE=800x600  # read by the session helper
SCALED_TOLERANCE=48
PICTURE_TOLERANCE=8
# How many of the pixels (%) may differ: the title's top is still; the stage has turning coins and
# walking enemies.
STILL_PERCENT=1
STAGE_PERCENT=5

# Stage 1 shows once the curtain has opened on its HUD, which reads stage 1.
stage_one_shows() {
  hud_reads_stage_one "$1" "$PICTURES/sprites.bmp" "$PICTURE_TOLERANCE"
}

# The walk of every run: the title, Enter, the episode screen, Enter, stage 1. Keeps the three frames
# in the folder.
walk_to_stage_one() {
  local out=$1
  mkdir -p "$out"
  wait_for $START_DEADLINE "window \"$WINDOW_TITLE\"" has_window_named "$WINDOW_TITLE"
  check "the window stands at $(window_area "$WINDOW_TITLE")"
  wait_for $START_DEADLINE "title screen" \
    window_shows "$WINDOW_TITLE" same "$PICTURES/pres.bmp" --area $TITLE_TOP \
      --tolerance "$PICTURE_TOLERANCE" --max-percent $STILL_PERCENT
  cp "$SESSION/shown.png" "$out/title.png"
  check "the title shows"
  press_until "$WINDOW_TITLE" Return $STEP_DEADLINE "episode screen" \
    window_shows "$WINDOW_TITLE" same "$PICTURES/episode.bmp" --area $EPISODE_TOP \
      --tolerance "$PICTURE_TOLERANCE" --max-percent $STILL_PERCENT
  cp "$SESSION/shown.png" "$out/episode.png"
  check "Enter reached the episode screen"
  press_until "$WINDOW_TITLE" Return $STEP_DEADLINE "stage 1" stage_one_shows "$WINDOW_TITLE"
  cp "$SESSION/shown.png" "$out/stage.png"
  check "Enter reached stage 1"
}

close_and_expect_code_zero() {
  close_window "$WINDOW_TITLE"
  wait_for_exit $STEP_DEADLINE
  [ "$PROGRAM_CODE" -eq 0 ] || fail "the program ended with code $PROGRAM_CODE$(program_log_tail)"
  check "closing its window ended it with code 0"
}

# The Linux build's frames, on the same desktop.
reference_run() {
  PICTURE_TOLERANCE=$SCALED_TOLERANCE
  begin_session
  fresh_program_folder "$LINUX_FOLDER" "$SESSION/program"
  start_program "$SESSION/program" env SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 ./trevolian
  walk_to_stage_one "$FRAMES/linux"
  close_and_expect_code_zero
}

# Compares a frame of the Windows run with the Linux one and says by how much they differ.
same_as_linux() {
  local name=$1 percent=$2 area=${3:-}
  echo -n "   $name against Linux: "
  frames same "$FRAMES/linux/$name.png" "$FRAMES/$BACKEND/$name.png" ${area:+--area "$area"} \
    --tolerance $SCALED_TOLERANCE --max-percent "$percent" ||
    fail "the $name frame differs from the Linux build's"
}

shows_screenshot() { [ -f "$1/screenshot1.tga" ] && frames size "$1/screenshot1.tga" 800 600 >/dev/null; }

sound_captured() { [ -f "$1" ] && frames sound "$1" >/dev/null; }

# One Windows run: BACKEND opengl, or direct3d where OpenGL names itself the generic software renderer
# (Mesa's driver options, read from the environment, rename it), which makes the game fall back. The
# fall-back's DirectDraw sets 800x600 and fails the start when it cannot; Wine switches no mode on
# Xvfb, so that run's desktop already has the mode (the OpenGL display shrugs the failed switch off).
windows_run() {
  BACKEND=$1
  SCREENSHOT_KEY=shift+F12
  begin_session
  local folder=$SESSION/program sound=$SESSION/sound.raw
  fresh_program_folder "$WINDOWS_FOLDER" "$folder"
  capture_sound_in "$sound"
  # The stand-in score service answers as the HTTP proxy; the game saves the table it fetched.
  start_background "$SESSION/service.out" "$SCORE_SERVICE" ZARA:5000 YVES:4000
  wait_for $STEP_DEADLINE "score service" grep -q '^port ' "$SESSION/service.out"
  local port
  port=$(sed -n 's/^port //p' "$SESSION/service.out")
  export http_proxy="http://127.0.0.1:$port" no_proxy=
  if [ "$BACKEND" = direct3d ]; then
    # Wine's Direct3D draws parts of the pictures one pixel right of where OpenGL draws them (6 % of
    # the title's top, at the edges of its lines, and the HUD's digits); a wrong screen differs in far
    # more.
    STILL_PERCENT=10
    STAGE_PERCENT=10
    HUD_STAGE_NUMBER=131,577
    SCREENSHOT_KEY=shift+Print  # this display takes no F12
    export force_gl_vendor="Microsoft Corporation" force_gl_renderer="GDI Generic"
  fi
  # Wine's Direct3D notes tell the back ends apart: only the fall-back starts Wine's Direct3D, which
  # then says what it makes of the renderer's name.
  start_program "$folder" env WINEDEBUG=-all,fixme+d3d "$WINE64" trevolian.exe
  walk_to_stage_one "$FRAMES/$BACKEND"
  [[ $(window_area "$WINDOW_TITLE") == 800x600+* ]] || fail "the window is not 800x600"
  same_as_linux title $STILL_PERCENT $TITLE_TOP
  same_as_linux episode $STILL_PERCENT $EPISODE_TOP
  same_as_linux stage $STAGE_PERCENT
  frames differ "$PICTURES/pres.bmp" "$FRAMES/$BACKEND/title.png" --area $SCORE_ROW_NAME --min-percent 10 >/dev/null ||
    fail "the title shows no name from the score service in row 1"
  [ -f "$folder/scores.txt" ] || fail "scores.txt was not written"
  check "the fetched score table is shown and saved in scores.txt"

  press_until "$WINDOW_TITLE" $SCREENSHOT_KEY $STEP_DEADLINE "screenshot1.tga" shows_screenshot "$folder"
  check "$SCREENSHOT_KEY saved screenshot1.tga, 800x600"
  wait_for $STEP_DEADLINE "sound in the ALSA file" sound_captured "$sound"
  echo -n "   "
  frames sound "$sound"
  check "sound reached the ALSA file plug-in"
  close_and_expect_code_zero

  local direct3d
  direct3d=$(grep -c ':d3d:' "$PROGRAM_LOG" || true)
  if [ "$BACKEND" = direct3d ]; then
    [ "$direct3d" -gt 0 ] || fail "Wine's Direct3D never started: the game did not fall back to it"
  else
    [ "$direct3d" -eq 0 ] || fail "Wine's Direct3D started on OpenGL"
  fi
  check "it drew through $BACKEND"
  [ "$(od -An -tx1 -N2 "$folder/mosk/quarvel.cfg" | tr -d ' ')" = $STORED_SETTINGS_MAGIC ] ||
    fail "mosk/quarvel.cfg is missing or not in its stored (scrambled) form"
  check "mosk/quarvel.cfg is written in its stored form"
}

case ${QUARVEL_WINE_STEP:-} in
  reference) reference_run ;;
  opengl | direct3d) windows_run "$QUARVEL_WINE_STEP" ;;
  *)
    for dependency in "$WINDOWS_FOLDER/trevolian.exe" "$LINUX_FOLDER/trevolian" "$PICTURES/pres.bmp" "$SCORE_SERVICE"; do
      [ -e "$dependency" ] || fail "$dependency is missing: build the Windows and Linux programs first"
    done
    rm -rf "$FRAMES"
    echo "== trevolian: the Linux build's frames"
    on_desktop 1024x768 env QUARVEL_WINE_STEP=reference "$0" "$FRAMES"
    echo "== trevolian.exe under Wine on OpenGL"
    on_desktop 1024x768 env QUARVEL_WINE_STEP=opengl "$0" "$FRAMES"
    echo "== trevolian.exe under Wine on the Direct3D fall-back"
    on_desktop 800x600 env QUARVEL_WINE_STEP=direct3d "$0" "$FRAMES"
    echo "== trevolian.exe: every check passed"
    ;;
esac
