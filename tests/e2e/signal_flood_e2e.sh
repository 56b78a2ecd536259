#!/usr/bin/env bash
# A quit signal that comes while keys still pour in far faster than the program plays them, on an
# X server of the test's own. SDL's event queue is then full, and stays full, so SDL has no room
# for the quit event that the signal asks for: the program must end at once and cleanly all the
# same. A signal that the program was started to ignore, as a script's background job ignores
# interrupts, must not end it.
#
# Usage: signal_flood_e2e.sh <Orvessa.app/Contents/MacOS/Orvessa> <key_flood>
set -euo pipefail

# shellcheck disable=SC2034 # the program is x_session.sh's to start
program=$1 key_flood=$2
# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/x_session.sh"

# Keys per second, and how long they pour in before the signal: SDL's queue holds 65,535 events,
# three for each key, and a build that plays keys fastest fills it within three seconds.
flood_rate=10000 flood_lead=4
# A flood that a failed check leaves running ends with the X server, which the clean-up takes down.
flood_pid=""

start_flood() {
  "$key_flood" "$flood_rate" 60 &
  flood_pid=$!
  sleep "$flood_lead"
  kill -0 "$flood_pid" 2>/dev/null || fail "the keys stopped coming before the signal"
}

stop_flood() {
  kill "$flood_pid"
  wait "$flood_pid" || true
  flood_pid=""
}

# The program, started with the signal at its default disposition, ends within 5 s of it.
check_signal_ends() {
  local signal=$1
  start_program --default-signal="$signal"
  start_flood
  kill -"$signal" "$program_pid"
  expect_clean_end "after SIG$signal into a full event queue" 5
  stop_flood
  echo "SIG$signal into a full event queue: a clean end within 5 s"
}

# Started with SIGINT ignored, the program is still there 3 s after one; that interrupt, dropped,
# leaves a later SIGTERM to end it as before.
check_ignored_interrupt() {
  start_program --ignore-signal=INT
  start_flood
  kill -INT "$program_pid"
  sleep 3
  kill -0 "$program_pid" 2>/dev/null || fail "SIGINT, ignored, ended the program"
  kill -TERM "$program_pid"
  expect_clean_end "after SIGTERM that followed an ignored SIGINT" 5
  stop_flood
  echo "SIGINT, ignored, into a full event queue: still running 3 s later; then SIGTERM, a clean end"
}

start_x_server 24
check_signal_ends TERM
check_signal_ends INT
check_ignored_interrupt
echo "PASS"
