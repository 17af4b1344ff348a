#!/usr/bin/env bash
# Runs a libFuzzer campaign on one fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# in build-fuzz/.
# Usage: tests/fuzz/run_campaign.sh <name> [seconds]   e.g. tests/fuzz/run_campaign.sh tar_archive 300
# New findings land in tests/fuzz/<name>/crashers (keep them: ctest replays that folder).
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
"$binary" -max_total_time="$seconds" -artifact_prefix="tests/fuzz/$name/crashers/" \
  "$corpus" "tests/fuzz/$name/seeds"
