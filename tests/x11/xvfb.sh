# Shell functions for tests that need an X server: a private Xvfb on a free display (24-bit, 1280x1024).
# Sourced; start_xvfb sets DISPLAY, stop_xvfb ends the server, await_program_exit waits for the program under test.

have_xvfb() { command -v Xvfb >/dev/null 2>&1; }

start_xvfb() {
  xvfb_dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
  XVFB_PID=$!
  waited=0
  while [ ! -s "$xvfb_dir/display" ]; do
    if ! kill -0 "$XVFB_PID" 2>/dev/null || [ "$waited" -ge 100 ]; then
      echo "FAIL: Xvfb did not start:" >&2
      cat "$xvfb_dir/log" >&2
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  DISPLAY=":$(cat "$xvfb_dir/display")"
  export DISPLAY
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
  fi
  [ -n "${xvfb_dir:-}" ] && rm -rf "$xvfb_dir"
}

# Waits up to 10 s for the program started in the background as $app_pid to end: then sets app_status to its exit
# status, empties app_pid and returns 0; returns 1 while it still runs.
await_program_exit() {
  waited=0
  while kill -0 "$app_pid" 2>/dev/null; do
    [ "$waited" -lt 100 ] || return 1
    sleep 0.1
    waited=$((waited + 1))
  done
  wait "$app_pid"
  app_status=$?
  app_pid=
}
