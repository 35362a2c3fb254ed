#!/bin/sh
# Builds every libFuzzer target (tools/fuzz/fuzz_*.cpp) with clang and runs each for a short, bounded time from its
# seed corpus (tools/fuzz/corpus/<target>/), as many side by side as there are cores. Fails on any crash, sanitizer
# report, leak or input slower than 10 s.
# FUZZ_SECONDS sets the time per target (default 20), FUZZ_BUILD_DIR the build folder (default build/fuzz); a folder
# already configured with -DTREBIN_FUZZ=ON (./test's clang build) is used as it is.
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

if ! grep -qx 'TREBIN_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREBIN_FUZZ=ON -DTREBIN_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targets
# Absolute paths: a target may change its working folder.
build=$(cd "$build" && pwd)

echo "Fuzzing$targets for ${seconds}s each, $jobs at a time"
# shellcheck disable=SC2086
printf '%s\n' $targets | xargs -P "$jobs" -I TARGET sh tools/fuzz/run-target.sh "$build" TARGET "$seconds"
echo "All fuzz targets ran without a crash."
