#!/bin/sh
# Runs one libFuzzer target of a build for a bounded time from its seed corpus (tools/fuzz/corpus/<target>/), its
# output kept in <build>/fuzz-logs/<target>.log: one line when it passes, the whole log when it fails.
#   run-target.sh BUILD-FOLDER TARGET SECONDS
set -u
build=$1
target=$2
seconds=$3
cd "$(dirname "$0")/../.."
work="$build/corpus/$target"
log="$build/fuzz-logs/$target.log"
mkdir -p "$work" "$build/fuzz-logs"
# The target's scratch files go to a folder of this run's own (in memory when possible), removed however it ends.
scratch=$(mktemp -d /dev/shm/trebin-fuzz-run-XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM
seeds="$PWD/tools/fuzz/corpus/$target"
[ -d "$seeds" ] || seeds=""
# New inputs go to the first folder (the scratch one); the committed seeds are only read.
# shellcheck disable=SC2086
if TMPDIR="$scratch" "$build/tools/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$work" $seeds >"$log" 2>&1; then
  echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs, no crash"
else
  echo "FAIL: $target" >&2
  cat "$log" >&2
  exit 1
fi
