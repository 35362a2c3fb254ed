#!/bin/sh
# Builds every libFuzzer target (tools/fuzz/fuzz_*.cpp) with clang and runs each for a short, bounded time from its
# seed corpus (tools/fuzz/corpus/<target>/). Fails on any crash, sanitizer report, leak or input slower than 10 s.
# FUZZ_SECONDS sets the time per target (default 20), FUZZ_BUILD_DIR the build folder (default build/fuzz).
set -eu
cd "$(dirname "$0")/.."
build="${FUZZ_BUILD_DIR:-build/fuzz}"
seconds="${FUZZ_SECONDS:-20}"
jobs=$(nproc 2>/dev/null || echo 2)
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

targets=""
for source in tools/fuzz/fuzz_*.cpp; do
  [ -e "$source" ] || continue
  targets="$targets $(basename "$source" .cpp)"
done
if [ -z "$targets" ]; then
  echo "No fuzz targets."
  exit 0
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREBIN_FUZZ=ON -DTREBIN_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targets
# Absolute paths: a target may change its working folder.
build=$(cd "$build" && pwd)

for target in $targets; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  seeds="$PWD/tools/fuzz/corpus/$target"
  [ -d "$seeds" ] || seeds=""
  echo "Fuzzing $target for ${seconds}s"
  # New inputs go to the first folder (the scratch one); the committed seeds are only read.
  # shellcheck disable=SC2086
  "$build/tools/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$work" $seeds
done
echo "All fuzz targets ran without a crash."
