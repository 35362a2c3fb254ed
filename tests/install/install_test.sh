#!/bin/sh
# Installs TREBIN into a scratch prefix and starts the installed program once, from another working folder, on a
# private Xvfb: its main window must carry the desktop entry's StartupWMClass, its data folder must receive every
# installed data file, and it must exit 0 on Alt+F4. Exits 77 (skipped) without Xvfb or xdotool.
#   install_test.sh CMAKE BUILD-FOLDER
set -u
cmake=$1
build=$2
. "$(dirname "$0")/../x11/xvfb.sh"

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

scratch=$(mktemp -d)
prefix=$scratch/prefix
fail() {
  echo "FAIL: $*" >&2
  for log in "$scratch/install.log" "$scratch/program.log"; do
    [ -s "$log" ] && { echo "--- $log:" >&2; cat "$log" >&2; }
  done
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$scratch"
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || fail "cmake --install failed"
for file in bin/trebin share/applications/trebin.desktop share/icons/hicolor/48x48/apps/trebin.png \
            share/icons/hicolor/scalable/apps/trebin.svg share/trebin/dats/opendats.dat; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/trebin" ] || fail "bin/trebin is not executable"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/trebin.desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"

start_xvfb || fail "Xvfb did not start"
trap 'fail "interrupted"' INT TERM
mkdir -p "$scratch/elsewhere"
(cd "$scratch/elsewhere" && TREBIN_HOME="$scratch/home" exec "$prefix/bin/trebin") >"$scratch/program.log" 2>&1 &
app_pid=$!
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^TREBIN$' 2>/dev/null | head -n 1)
[ -n "$main" ] || fail "no window \"TREBIN\" within 10 s"
xdotool search --onlyvisible --class "^$wm_class\$" | grep -qx "$main" ||
  fail "the window \"TREBIN\" is not of the desktop entry's class \"$wm_class\""
(cd "$prefix/share/trebin/dats" && find . -type f) | sort >"$scratch/installed.txt"
(cd "$scratch/home/dats" && find . -type f) | sort >"$scratch/copied.txt"
missing=$(comm -23 "$scratch/installed.txt" "$scratch/copied.txt")
[ -z "$missing" ] || fail "installed data files not copied into the data folder: $missing"

xdotool windowfocus --sync "$main" key alt+F4 || fail "could not press Alt+F4"
await_program_exit || fail "the program did not exit within 10 s of Alt+F4"
[ "$app_status" -eq 0 ] || fail "the program exited with $app_status"
stop_xvfb
rm -rf "$scratch"
echo "PASS: installed into a scratch prefix and started"
