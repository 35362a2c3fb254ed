#!/bin/sh
# The desktop entry passes desktop-file-validate with nothing to say: no error, no warning, no hint. Exits 77
# (skipped) without desktop-file-validate.
#   desktop_entry_test.sh DESKTOP-FILE
set -u
if ! command -v desktop-file-validate >/dev/null 2>&1; then
  echo "SKIP: desktop-file-validate is not installed"
  exit 77
fi
said=$(desktop-file-validate "$1" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$said" ]; then
  echo "FAIL: desktop-file-validate $1:" >&2
  echo "$said" >&2
  exit 1
fi
echo "PASS: $1 validates with nothing to say"
