#!/bin/sh
# Start-up time of the whole program headless: trebin-script runs the real program entry in a data folder
# that is already filled, waits for the first idle and quits. Prints the median wall time of RUNS runs.
# Usage: tools/startup-time.sh PATH/TO/trebin-script [RUNS]
set -eu

script_runner=${1:?usage: startup-time.sh PATH/TO/trebin-script [RUNS]}
runs=${2:-21}
work=$(mktemp -d "${TMPDIR:-/tmp}/trebin-startup-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

printf 'quit\n' > "$work/quit.script"
# The first run fills the data folder; the timed runs find it ready.
"$script_runner" --home "$work/home" "$work/quit.script" > /dev/null

i=0
while [ "$i" -lt "$runs" ]; do
  start=$(date +%s%N)
  "$script_runner" --home "$work/home" "$work/quit.script" > /dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
  i=$((i + 1))
done | sort -n > "$work/times"

median=$(sed -n "$((runs / 2 + 1))p" "$work/times")
printf 'start to first idle and exit: median %d.%03d ms (min %d us, max %d us, %d runs)\n' \
  $((median / 1000)) $((median % 1000)) "$(head -n 1 "$work/times")" "$(tail -n 1 "$work/times")" "$runs"
