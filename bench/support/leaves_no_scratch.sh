#!/bin/sh
# Runs the benchmarks of BENCH matching FILTER briefly with an empty temporary folder and fails when the run
# leaves anything in it.
set -eu
bench=$1
filter=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch "$bench" --benchmark_filter="$filter" --benchmark_min_time=0.01 >/dev/null 2>&1
left=$(ls -A "$scratch")
if [ -n "$left" ]; then
  echo "left in the temporary folder: $left"
  exit 1
fi
