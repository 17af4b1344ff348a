#!/bin/bash
# Runs quarvel from FOLDER on a desktop of its own, answers the launcher with Enter, waits for the game
# window's first frames and saves the screen as a PPM picture. Exit 0 when the picture was saved.
#   run_classic_program.sh FOLDER OUT.ppm
set -u
folder=$1 out=$2
Xvfb -displayfd 4 -screen 0 800x600x24 -nolisten tcp 4>"$folder/display" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 50); do [ -s "$folder/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$folder/display")" SDL_AUDIODRIVER=dummy
(cd "$folder" && exec ./quarvel) 2>"$folder/errors.txt" &
program=$!
status=1
if timeout 20 xdotool search --sync --name "Welcome to QUARVEL" >/dev/null; then
  sleep 0.5
  xdotool keydown Return; sleep 0.15; xdotool keyup Return
  if timeout 20 xdotool search --sync --name "^QUARVEL$" >/dev/null; then
    sleep 2
    xwd -root -silent | convert xwd:- "ppm:$out" && status=0
  fi
fi
kill "$program" 2>/dev/null; sleep 0.3; kill -9 "$program" 2>/dev/null
kill "$xserver" 2>/dev/null
wait 2>/dev/null
exit $status
