#!/bin/sh
# Frame pacing of a program: runs it on a copy of its folder (so that what it writes stays out of the
# build) on a virtual desktop with the frame_log library preloaded, presses the given keys once it has
# shown its first frame and a start-up wait has passed, logs presents for the given seconds, and prints
# how many frames were shown, which kind, the median interval, the 99th percentile and the count over 20 ms.
#   frame_pacing.sh PROGRAM SECONDS [KEY ...]      e.g. frame_pacing.sh build/trevolian/trevolian 20 Return Return Return
# FRAME_LOG_WAIT sets the start-up wait (10 s: trevolian first asks for the online scores). With
# FRAME_LOG_GENERIC_GL=1 in the environment OpenGL reports the generic software renderer, so that
# trevolian runs on its Direct3D fall-back.
set -eu
[ $# -ge 2 ] || { echo "usage: frame_pacing.sh PROGRAM SECONDS [KEY ...]" >&2; exit 2; }
library=$(cd "$(dirname "$0")" && pwd)/libframe_log.so
copy=$(mktemp -d)
log=$copy.log
: > "$log"
trap 'rm -rf "$copy" "$log" "$log.start"' EXIT
cp -R "$(dirname "$1")/." "$copy"
program=$copy/$(basename "$1")
seconds=$2
shift 2
export FRAME_LOG_KEYS="$*" FRAME_LOG_PROGRAM="$program" FRAME_LOG_LIBRARY="$library" FRAME_LOG_FILE="$log"
export FRAME_LOG_SECONDS="$seconds"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  cd "$(dirname "$FRAME_LOG_PROGRAM")"
  FRAME_LOG="$FRAME_LOG_FILE" LD_PRELOAD="$FRAME_LOG_LIBRARY" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$FRAME_LOG_PROGRAM" & pid=$!
  sleep "${FRAME_LOG_WAIT:-10}"
  # A loaded machine may take longer to show the first frame: waited for, up to a minute more.
  polls=0
  while [ ! -s "$FRAME_LOG_FILE" ] && [ $polls -lt 600 ]; do sleep 0.1; polls=$((polls + 1)); done
  for key in $FRAME_LOG_KEYS; do xdotool key "$key"; sleep 0.5; done
  wc -l < "$FRAME_LOG_FILE" > "$FRAME_LOG_FILE.start"
  sleep "$FRAME_LOG_SECONDS"
  kill $pid; wait $pid || true'
# Only the frames after the keys count: the start mark is the log's length when they were done.
awk -v skip="$(cat "$log.start" 2>/dev/null || echo 0)" '
  NR > skip { kind[$1]++; t[++frames] = $2 }
  END {
    n = 0
    for (i = 2; i <= frames; ++i) { d[++n] = (t[i] - t[i - 1]) / 1000.0 }
    if (n == 0) { print "no frames were presented"; exit 1 }
    # insertion sort is enough for a few thousand frames
    for (i = 2; i <= n; ++i) { v = d[i]; j = i - 1; while (j > 0 && d[j] > v) { d[j + 1] = d[j]; --j } d[j + 1] = v }
    over = 0
    for (i = 1; i <= n; ++i) if (d[i] > 20) ++over
    p99 = int(n * 0.99); if (p99 < 1) p99 = 1
    printf "frames %d (%s)  median interval %.2f ms  p99 %.2f ms  over 20 ms: %d\n", frames,
           ("s" in kind) ? "software presents" : "OpenGL swaps", d[int((n + 1) / 2)], d[p99], over
  }' "$log"
