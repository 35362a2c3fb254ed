#!/bin/sh
# Start-up time of the whole program, in one of two ways:
#   tools/startup-time.sh PATH/TO/trebin-script [RUNS]
#     headless: trebin-script runs the real program entry in a data folder that is already filled, waits for
#     the first idle and quits. Prints the median wall time of RUNS runs.
#   tools/startup-time.sh --mapped [--fresh] PATH/TO/startup-map-time PATH/TO/trebin [RUNS] [REFERENCE]
#     on an X display ($DISPLAY, else a private Xvfb): start to the main window mapped, alternating runs of
#     the program and of a reference program (default gperiodic), with the main thread's processor time by
#     then and the resident memory 300 ms after the mapping. Prints the medians, the reference's range and the
#     ratio of the times: of the medians, and the median and range of the ratios pair by pair.
#     With --fresh every run of the program is a first start: its data folder is new and empty, and the
#     program fills it from the shipped data (on the file system of $TMPDIR, else /tmp).
# Pin it like the other benchmarks, e.g. taskset -c 2-7 tools/startup-time.sh ...
set -eu

work=$(mktemp -d "${TMPDIR:-/tmp}/trebin-startup-XXXXXX")
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The middle line of a file of numbers, one a line.
median() { sort -n "$1" | sed -n "$((($(wc -l < "$1") + 1) / 2))p"; }

if [ "${1:-}" = "--mapped" ]; then
  shift
  fresh=
  if [ "${1:-}" = "--fresh" ]; then
    fresh=yes
    shift
  fi
  usage="usage: startup-time.sh --mapped [--fresh] PATH/TO/startup-map-time PATH/TO/trebin [RUNS] [REFERENCE]"
  map_time=${1:?$usage}
  program=${2:?$usage}
  runs=${3:-21}
  reference=${4:-gperiodic}
  if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
    xvfb_pid=$!
    while [ ! -s "$work/display" ]; do sleep 0.1; done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
  fi
  TREBIN_HOME=$work/home
  export TREBIN_HOME
  # The first run fills the data folder; the timed runs find it ready.
  "$map_time" "$program" > /dev/null
  i=0
  while [ "$i" -lt "$runs" ]; do
    if [ -n "$fresh" ]; then
      rm -rf "$TREBIN_HOME"
      sync
    fi
    "$map_time" "$program" >> "$work/program"
    "$map_time" "$reference" >> "$work/reference"
    i=$((i + 1))
  done
  for who in program reference; do
    for column in 1 2 3; do cut -d ' ' -f "$column" "$work/$who" > "$work/$who.$column"; done
  done
  p=$(median "$work/program.1")
  fastest=$(sort -n "$work/program.1" | head -n 1)
  cpu=$(median "$work/program.2")
  r=$(median "$work/reference.1")
  r_min=$(sort -n "$work/reference.1" | head -n 1)
  r_max=$(sort -n "$work/reference.1" | tail -n 1)
  kind="start to the main window mapped"
  if [ -n "$fresh" ]; then kind="first start (data folder filled) to the main window mapped"; fi
  printf '%s, %d alternating runs each (median):\n' "$kind" "$runs"
  printf '  %s: %d.%03d ms (fastest %d.%03d ms), main thread %d.%03d ms of processor time, %d KB resident\n' \
    "$program" $((p / 1000)) $((p % 1000)) $((fastest / 1000)) $((fastest % 1000)) $((cpu / 1000)) $((cpu % 1000)) \
    "$(median "$work/program.3")"
  printf '  %s: %d.%03d ms (%d.%03d-%d.%03d ms), %d KB resident\n' "$reference" $((r / 1000)) $((r % 1000)) \
    $((r_min / 1000)) $((r_min % 1000)) $((r_max / 1000)) $((r_max % 1000)) "$(median "$work/reference.3")"
  printf '  ratio of the medians: %d.%02d\n' $((p / r)) $((p * 100 / r % 100))
  # Each run of the program against the reference run after it.
  paste -d ' ' "$work/program.1" "$work/reference.1" | awk '{ printf "%.2f\n", $1 / $2 }' > "$work/ratios"
  printf '  ratio in each pair: median %s, range %s-%s\n' "$(median "$work/ratios")" \
    "$(sort -n "$work/ratios" | head -n 1)" "$(sort -n "$work/ratios" | tail -n 1)"
  exit 0
fi

script_runner=${1:?usage: startup-time.sh PATH/TO/trebin-script [RUNS]}
runs=${2:-21}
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
done > "$work/times"

median=$(median "$work/times")
printf 'start to first idle and exit: median %d.%03d ms (min %d us, max %d us, %d runs)\n' \
  $((median / 1000)) $((median % 1000)) "$(sort -n "$work/times" | head -n 1)" "$(sort -n "$work/times" | tail -n 1)" "$runs"
