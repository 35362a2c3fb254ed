#!/bin/sh
# Smoke test of a program on X: on a private Xvfb it starts the program, waits for its main window, opens a
# dialog, types into it (Latin-1 letters included), closes it with Enter (or SMOKE_CLOSE_KEY), takes a screenshot and closes the
# main window with Alt+F4; the program must print what was typed and exit 0. Exits 77 (skipped) without Xvfb
# or xdotool.
#   smoke.sh PROGRAM SCREENSHOT-TOOL [OUTPUT-FOLDER]
# The defaults drive tools/x11-smoke; another program sets SMOKE_MAIN_TITLE, SMOKE_OPEN (shell commands that
# open the dialog; $main is the main window's id), SMOKE_DIALOG_TITLE, SMOKE_TEXT and SMOKE_EXPECT (empty: the
# program's output is not checked).
set -u
program=$1
screenshot=$2
out=${3:-.}
here=$(dirname "$0")
. "$here/xvfb.sh"

: "${SMOKE_MAIN_TITLE:=TREBIN smoke}"
: "${SMOKE_OPEN:=xdotool mousemove --window \"\$main\" 90 36 click 1}"
: "${SMOKE_DIALOG_TITLE:=Smoke dialog}"
: "${SMOKE_TEXT:=Løs æøå ÆØÅ OK}"
: "${SMOKE_EXPECT=typed: $SMOKE_TEXT}"
: "${SMOKE_CLOSE_KEY:=Return}"

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$out/smoke-program.log" ]; then
    echo "--- program output:" >&2
    cat "$out/smoke-program.log" >&2
  fi
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  stop_xvfb
  exit 1
}

# Waits up to $1 seconds for a window titled exactly $2; prints its id.
find_window() {
  timeout "$1" xdotool search --sync --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1
}

start_xvfb || exit 1
trap 'fail "interrupted"' INT TERM
# A Norwegian keyboard: its letters are typed with their own keys (and Shift), as a user types them.
setxkbmap no || fail "could not set the Norwegian keyboard layout"
mkdir -p "$out"
"$program" >"$out/smoke-program.log" 2>&1 &
app_pid=$!

main=$(find_window 10 "$SMOKE_MAIN_TITLE")
[ -n "$main" ] || fail "no window \"$SMOKE_MAIN_TITLE\" within 10 s"
eval "$SMOKE_OPEN" || fail "could not open the dialog"
dialog=$(find_window 10 "$SMOKE_DIALOG_TITLE")
[ -n "$dialog" ] || fail "no dialog \"$SMOKE_DIALOG_TITLE\" within 10 s"
xdotool type --delay 30 "$SMOKE_TEXT" || fail "could not type"
sleep 0.3
"$screenshot" root "$out/smoke.png" || fail "screenshot: the screen shows nothing"
xdotool key "$SMOKE_CLOSE_KEY" || fail "could not press $SMOKE_CLOSE_KEY"
waited=0
while xdotool search --onlyvisible --name "^$SMOKE_DIALOG_TITLE\$" >/dev/null 2>&1; do
  [ "$waited" -lt 50 ] || fail "the dialog did not close on $SMOKE_CLOSE_KEY"
  sleep 0.1
  waited=$((waited + 1))
done
xdotool key alt+F4 || fail "could not press Alt+F4"
await_program_exit || fail "the program did not exit within 10 s of Alt+F4"
[ "$app_status" -eq 0 ] || fail "the program exited with $app_status"
[ -z "$SMOKE_EXPECT" ] || grep -qxF "$SMOKE_EXPECT" "$out/smoke-program.log" || fail "the program did not report \"$SMOKE_EXPECT\""
stop_xvfb
echo "PASS: smoke test ($out/smoke.png)"
