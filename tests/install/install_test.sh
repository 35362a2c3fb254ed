#!/bin/sh
# Installs TREBIN into a user's ~/.local whose data folder (~/.local/share/trebin) holds lists the user edited:
# every file of the data folder must stay byte for byte as it was. Then starts the installed program once, from
# another working folder, on a private Xvfb, for a fresh data folder: its main window must carry the desktop
# entry's StartupWMClass, the data folder must receive a copy of every shipped file, and it must exit 0 on Alt+F4.
# Exits 77 (skipped) without Xvfb or xdotool.
#   install_test.sh CMAKE BUILD-FOLDER SHIPPED-FOLDER (where the shipped data go, relative to the prefix)
set -u
cmake=$1
build=$2
shipped=$3
. "$(dirname "$0")/../x11/xvfb.sh"

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

scratch=$(mktemp -d)
prefix=$scratch/home/.local
data=$prefix/share/trebin  # the data folder for HOME=$scratch/home, and for XDG_DATA_HOME=$prefix/share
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

# A data folder in use: shipped files the user edited, the settings, a file of the user's own.
mkdir -p "$data/dats/datfiles/atomdata" || fail "cannot make the data folder"
printf 'H2+O2>H2O\nNa+Cl2>NaCl\n' >"$data/dats/datfiles/atomdata/balequ.dat"
printf '* Mine\ndats\\mine.dat\n*\n' >"$data/dats/opendats.dat"
printf 'settings\n' >"$data/dats/trebpar.dat"
printf 'mine\n' >"$data/dats/mine.dat"
cp -a "$data" "$scratch/before" || fail "cannot copy the data folder"

"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || fail "cmake --install failed"
changed=$(diff -rq "$scratch/before" "$data" 2>&1)
[ -z "$changed" ] || fail "the install changed the data folder $data: $changed"
for file in bin/trebin share/applications/trebin.desktop share/icons/hicolor/48x48/apps/trebin.png \
            share/icons/hicolor/scalable/apps/trebin.svg "$shipped/opendats.dat"; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/trebin" ] || fail "bin/trebin is not executable"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/trebin.desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"

start_xvfb || fail "Xvfb did not start"
trap 'fail "interrupted"' INT TERM
mkdir -p "$scratch/elsewhere"
(cd "$scratch/elsewhere" && TREBIN_HOME="$scratch/fresh" exec "$prefix/bin/trebin") >"$scratch/program.log" 2>&1 &
app_pid=$!
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^TREBIN$' 2>/dev/null | head -n 1)
[ -n "$main" ] || fail "no window \"TREBIN\" within 10 s"
xdotool search --onlyvisible --class "^$wm_class\$" | grep -qx "$main" ||
  fail "the window \"TREBIN\" is not of the desktop entry's class \"$wm_class\""
# Every shipped file copied as it is (files only the data folder holds are the program's own).
uncopied=$(diff -rq "$prefix/$shipped" "$scratch/fresh/dats" 2>&1 | grep -vF "Only in $scratch/fresh/dats")
[ -z "$uncopied" ] || fail "shipped files not copied into the fresh data folder: $uncopied"

xdotool windowfocus --sync "$main" key alt+F4 || fail "could not press Alt+F4"
await_program_exit || fail "the program did not exit within 10 s of Alt+F4"
[ "$app_status" -eq 0 ] || fail "the program exited with $app_status"
stop_xvfb
rm -rf "$scratch"
echo "PASS: installed beside a data folder in use, which stayed as it was, and started for a fresh one"
