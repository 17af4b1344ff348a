#!/usr/bin/env bash
# Runs a libFuzzer campaign on one fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# in build-fuzz/.
# Usage: tests/fuzz/run_campaign.sh <name> [seconds]   e.g. tests/fuzz/run_campaign.sh tar_archive 300
# New findings land in tests/fuzz/<name>/crashers (keep them: ctest replays that folder). The files a
# target writes go to a folder of its own on /dev/shm (a tmpfs: the save syncs reach no disk there), and
# an allocation of MALLOC_LIMIT_MB or more is a finding.
set -euo pipefail
cd "$(dirname "$0")/../.."
name=$1
seconds=${2:-300}
build=build-fuzz
sanitizers="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DQUARVEL_LIBFUZZER=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" --target "${name}_fuzz"
corpus="$build/corpus/$name"
mkdir -p "$corpus" "tests/fuzz/$name/crashers"
binary=$(find "$build" -type f -name "${name}_fuzz" -perm -u+x | head -1)
# The leaks CI lets pass (inside third-party libraries) would otherwise end the campaign at the first one.
export LSAN_OPTIONS="suppressions=$PWD/.ci/leak_suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Above the largest picture the image kit takes (128 MB), far below what a forged size asks.
malloc_limit_mb=${MALLOC_LIMIT_MB:-256}
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" != tmpfs ]; then
  echo "run_campaign.sh: /dev/shm is no tmpfs; the target's saves would sync to a disk" >&2
  exit 1
fi
TMPDIR=$(mktemp -d /dev/shm/quarvel-fuzz-XXXXXX)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
"$binary" -max_total_time="$seconds" -malloc_limit_mb="$malloc_limit_mb" -artifact_prefix="tests/fuzz/$name/crashers/" \
  "$corpus" "tests/fuzz/$name/seeds"
