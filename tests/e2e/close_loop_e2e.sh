#!/usr/bin/env bash
# Closing the window, again and again, on an X server of the test's own: every close must end the
# program with status 0 and nothing on stderr, whether keys are still on their way to the window
# or the program has been idle since it opened. A close that races the program's own requests to
# its window shows up as an X error and status 1 in a few runs out of a hundred on a busy machine.
#
# Usage: close_loop_e2e.sh <Orvessa.app/Contents/MacOS/Orvessa> <close_request> [runs]
set -euo pipefail

program=$1 close_request=$2 runs=${3:-8}
# shellcheck source=tests/e2e/sanitizers.sh
source "$(dirname "$0")/sanitizers.sh"
work=$(mktemp -d)
xvfb_pid="" program_pid=""

cleanup() {
  if [ -n "$program_pid" ]; then kill -KILL "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill -KILL "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_x_server() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [ -s "$work/display" ]; then
      DISPLAY=":$(head -n 1 "$work/display")"
      export DISPLAY
      return
    fi
    sleep 0.1
  done
  cat "$work/xvfb.log" >&2
  fail "Xvfb did not start"
}

# One run: open, optionally send keys that are still being handled when the close arrives, close.
close_once() {
  local keys=$1 window status=0
  "${launch[@]}" "$program" 2>"$work/program.log" &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^Orvessa$' | head -n 1) ||
    fail "no window named Orvessa appeared: $(cat "$work/program.log")"
  if [ "$keys" = keys ]; then
    xdotool key --window "$window" --delay 0 8 4 8 4 8 4 8 4 8 4 8 4 8 4 8 4
  else
    sleep 0.3
  fi
  "$close_request" "$window" || fail "could not ask the window to close"
  timeout 20 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "run $2 ($keys) ended with status $status: $(cat "$work/program.log")"
  [ ! -s "$work/program.log" ] || fail "run $2 ($keys) said: $(cat "$work/program.log")"
}

start_x_server
for run in $(seq "$runs"); do
  close_once idle "$run"
  close_once keys "$run"
done
echo "PASS: $((2 * runs)) closes, each with status 0"
