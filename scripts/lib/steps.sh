# Sourced first by every set-up and CI script: strict mode, steps that say what they are doing, and a
# failure that says which step and which command stopped the script, and with what status, instead of
# a silent exit under set -e (a failure inside $(...) or a function reports too).
set -eEuo pipefail
shopt -s inherit_errexit

QUARVEL_STEP=""

# Announces a step; a failure from here on names it.
say() {
  QUARVEL_STEP=$*
  echo "== $*"
}

# Runs a step, says how long it took, and adds it to the run's total.
QUARVEL_STEPS_STARTED=$(date +%s)
timed_step() {
  local name=$1 start
  shift
  say "$name"
  start=$(date +%s)
  "$@"
  echo "== $name: done in $(($(date +%s) - start)) s"
}

# Prints the run's total time since the script sourced this file.
say_total() { echo "== ${0##*/}: all steps done in $(($(date +%s) - QUARVEL_STEPS_STARTED)) s"; }

report_failure() {
  local status=$1 command=$2 file=$3 line=$4
  echo "${0##*/}: stopped${QUARVEL_STEP:+ at step \"$QUARVEL_STEP\"}: \`$command\` exited with" \
    "status $status (${file##*/}:$line)" >&2
}
trap 'report_failure $? "$BASH_COMMAND" "${BASH_SOURCE[0]}" "$LINENO"' ERR
