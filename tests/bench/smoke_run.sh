#!/bin/sh
# A benchmark's smoke run: runs it once and passes when it ended well and printed a line matching the
# pattern (its ratio); the figures themselves are never judged.
#   smoke_run.sh PATTERN COMMAND [ARGUMENT ...]
pattern=$1
shift
output=$("$@")
status=$?
printf '%s\n' "$output"
if [ $status -ne 0 ]; then
  echo "smoke_run.sh: $1 ended with status $status" >&2
  exit 1
fi
if ! printf '%s\n' "$output" | grep -Eq -- "$pattern"; then
  echo "smoke_run.sh: $1 printed no line matching: $pattern" >&2
  exit 1
fi
