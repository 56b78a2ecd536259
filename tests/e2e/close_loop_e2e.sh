#!/usr/bin/env bash
# Closing the window, again and again, on an X server of the test's own: every close must end the
# program with status 0 and nothing on stderr, whether keys are still on their way to the window
# or the program has been idle since it opened. A close that races the program's own requests to
# its window shows up as an X error and status 1 in a few runs out of a hundred on a busy machine.
#
# Usage: close_loop_e2e.sh <Orvessa.app/Contents/MacOS/Orvessa> <close_request> [runs]
set -euo pipefail

program=$1 close_request=$2 runs=${3:-8}
# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/x_session.sh"

# One run: open, optionally send keys that are still being handled when the close arrives, close.
close_once() {
  local keys=$1 window status=0
  "${launch[@]}" "$program" 2>"$work/program.log" &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvessa$' | head -n 1) ||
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

start_x_server 24
for run in $(seq "$runs"); do
  close_once idle "$run"
  close_once keys "$run"
done
echo "PASS: $((2 * runs)) closes, each with status 0"
