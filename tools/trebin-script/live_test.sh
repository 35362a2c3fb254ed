#!/bin/bash
# trebin-script driven step by step through a pipe: each answer must come before the next line is written.
set -u
runner=$1
coproc SCRIPT { "$runner" -; }
ask() {
  echo "$1" >&"${SCRIPT[1]}"
  local answer
  if ! read -r -t 10 answer <&"${SCRIPT[0]}"; then
    echo "no answer to: $1"
    exit 1
  fi
  if [ "$answer" != "$2" ]; then
    echo "to: $1 expected: $2 got: $answer"
    exit 1
  fi
}
ask 'window' 'window: - "TREBIN"'
echo 'click 106' >&"${SCRIPT[1]}"
ask 'window' 'window: KJEMIKALIEDATABASE "KJEMIKALIEDATABASE"'
echo 'quit' >&"${SCRIPT[1]}"
wait "$SCRIPT_PID"
