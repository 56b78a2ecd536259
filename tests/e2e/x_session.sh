# shellcheck shell=bash
# Sourced by the window tests and the window benchmark: an X server of their own, clean-up
# whatever happens, and how they start the program so that, under the sanitizers, only our own
# leaks are reported; for the tests, how they open its window, close it and see it end. A test
# names the program in `program` and, to close it, the close_request tool in `close_request`.
#
# What the system's libraries leak is not ours to report; lsan.supp names them. Mesa's software
# GL driver, which SDL's renderer loads on screens without a surface of their own (30 bits), is
# unloaded again when SDL closes the display, and with it go the only references to blocks that it
# keeps for good: LeakSanitizer would report them from a module that is gone, beyond any
# suppression by name. Loaded before the program starts, the driver stays, and so do its
# references. (The sanitizer's runtime then comes second in the list of libraries, which it would
# otherwise refuse.) The build says whether it is a sanitizer build, through ORVESSA_SANITIZED.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp"
LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
export LSAN_OPTIONS
# Libraries to load into the program first, separated by colons.
preload=""
launch=(env)
if [ -n "${ORVESSA_SANITIZED:-}" ]; then
  gl_drivers=(/usr/lib/*/dri/swrast_dri.so)
  if [ -e "${gl_drivers[0]}" ]; then
    preload=${gl_drivers[0]}
    launch+=("LD_PRELOAD=$preload"
      "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
  fi
fi

# A scratch folder, and the X server and program that a test started: whatever a failed check
# left running goes at once.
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

# An X server of the given depth (24 unless told), with any further Xvfb options; Xvfb picks a
# free display itself, so that runs in parallel never share one.
start_x_server() {
  local depth=${1:-24}
  shift || true
  # The last server's number must not pass for this one's.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "1280x1024x$depth" -nolisten tcp "$@" \
    3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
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

# The program, and its window once shown, with the focus; `env` options (a signal's disposition,
# say) may be given.
# shellcheck disable=SC2154 # the test names its program
start_program() {
  env "$@" "${launch[@]}" "$program" 2>"$work/program.log" &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvessa$' | head -n 1) ||
    fail "no window named Orvessa appeared: $(cat "$work/program.log")"
  xdotool windowfocus --sync "$window"
}

# Waits for the program to end, up to $2 s (10 unless told); leaves its exit status in end_status.
wait_for_program_end() {
  local limit=${2:-10}
  for _ in $(seq $((limit * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end within $limit s: $1"
  end_status=0
  wait "$program_pid" || end_status=$?
  program_pid=""
}

# The program must end within $2 s (10 unless told), with status 0 and nothing on stderr.
expect_clean_end() {
  wait_for_program_end "$@"
  [ "$end_status" -eq 0 ] ||
    fail "$1, the program ended with status $end_status: $(cat "$work/program.log")"
  [ ! -s "$work/program.log" ] || fail "$1, the program said: $(cat "$work/program.log")"
}

# shellcheck disable=SC2154 # the test names its close_request tool
close_cleanly() {
  "$close_request" "$window" || fail "could not ask the window to close"
  expect_clean_end "after a close request"
}
