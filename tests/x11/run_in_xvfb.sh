#!/bin/sh
# Runs a command on a private Xvfb display; without Xvfb it runs with no display (tests that need one skip).
set -u
. "$(dirname "$0")/xvfb.sh"
if ! have_xvfb; then
  unset DISPLAY
  exec "$@"
fi
start_xvfb || exit 1
trap 'stop_xvfb; exit 1' INT TERM
"$@"
status=$?
stop_xvfb
exit "$status"
