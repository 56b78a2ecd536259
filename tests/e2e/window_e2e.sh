#!/usr/bin/env bash
# shellcheck disable=SC2119 # the program is started as it is, with no env options
# The program in a real window, on an X server of its own: the window's title and size, what it
# shows after real key presses against what the headless run presents for the same keys, its
# repaint when shown again after being hidden in either of two ways, no processor time while idle,
# a clean end when closed behind a flood of keys, a clean end at once on a termination signal that
# comes behind a flood of keys or just as it goes to sleep, an end when the display goes away, and
# one clear line when there is no display at all. Its peak memory with all
# four landscapes loaded, and a screen saver that still starts while it is idle. The same frame on
# screens of 30 and 16 bits, and one clear line on an 8-bit screen, which SDL cannot draw on.
#
# Usage: window_e2e.sh <Orvessa.app/Contents/MacOS/Orvessa> <headless_frame> <close_request>
#                      <screen_saver_state> <wait_gate.so>
set -euo pipefail

program=$1 headless_frame=$2 close_request=$3 screen_saver_state=$4 wait_gate=$5
# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/x_session.sh"

check_window() {
  [ "$(xdotool getwindowname "$window")" = "Orvessa" ] || fail "the window's title"
  local info
  info=$(xwininfo -id "$window")
  if ! grep -q '^ *Width: 1024$' <<<"$info" || ! grep -q '^ *Height: 768$' <<<"$info"; then
    fail "the drawing area is not 1024 x 768: $info"
  fi
  # A window whose least and greatest sizes are one size cannot be resized or maximised.
  local hints
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  if ! grep -q 'minimum size: 1024 by 768' <<<"$hints" ||
    ! grep -q 'maximum size: 1024 by 768' <<<"$hints"; then
    fail "the window can be resized: $hints"
  fi
}

headless_frame_for() {
  local out=$1
  shift
  "$headless_frame" "$program" "$out" "$@" || fail "the headless run for: $*"
}

stop_x_server() {
  kill "$xvfb_pid"
  wait "$xvfb_pid" || true
  xvfb_pid=""
}

# How many pixels of the screenshot differ from the expected frame; for a screen of 30 bits, once
# its 10-bit channels are rounded to 8 bits: each 8-bit value is shown as the nearest 10-bit level
# (or one that repeats its top bits), which rounds back to it exactly.
pixels_differing() {
  local expected=$1 depth=$2
  if [ "$depth" = 30 ]; then
    convert "$work/shot.png" -evaluate add 128 -depth 8 "$work/shot.png"
  fi
  compare -metric AE "$work/shot.png" "$expected" null: 2>&1 || true
}

# A 16-bit screen keeps 5 or 6 bits of each channel, so only a near match can be asked for: no
# channel of any pixel further off than one step of 5 bits, which is what rounding gives. Colours
# shifted by a colour map, or a frame shifted, scaled, blank or with its channels swapped, are off
# by more. Prints the largest error of each channel.
channel_errors() {
  convert "$work/shot.png" "$1" -compose difference -composite -separate \
    -format "%[fx:round(255 * maxima)] " info:
}

channel_errors_small() {
  awk '{ for (i = 1; i <= NF; ++i) if ($i > 8) exit 1 }' <<<"$1"
}

# The window shows the expected frame once it has played every key; a few seconds at most. How
# near it came is left in `match`.
wait_for_frame() {
  local expected=$1 depth=${2:-24} difference=""
  for _ in $(seq 100); do
    import -window "$window" "png:$work/shot.png"
    if [ "$depth" = 16 ]; then
      difference=$(channel_errors "$expected")
      match="largest error per channel (of 255): $difference"
      channel_errors_small "$difference" && return
    else
      difference=$(pixels_differing "$expected" "$depth")
      match="$difference differing pixels"
      [ "$difference" = "0" ] && return
    fi
    sleep 0.1
  done
  # Both pictures stay in the test's own directory for a look.
  local name
  name=$(basename "$expected" .png)
  cp "$work/shot.png" "window_e2e-$name-screen.png"
  cp "$expected" "window_e2e-$name-headless.png"
  fail "on $depth bits the window differs from the headless frame: $match (window_e2e-$name-*.png)"
}

# The two ways that a window is hidden: unmapped, which the window sees as an Expose once it is
# mapped again, and minimised by its state alone, as compositing window managers do, which sends
# no Expose on the way back. SDL takes either for minimised.
hide_unmapped() { xdotool windowunmap --sync "$window"; }
show_unmapped() { xdotool windowmap --sync "$window"; }
hide_by_state() { xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN; }
show_by_state() { xprop -id "$window" -remove _NET_WM_STATE; }

# Hidden, the window shows nothing but still takes keys; shown again, it may have lost its pixels
# or kept stale ones, and must paint the latest frame anew. Each way adds two keys to those given.
check_hidden() {
  local way pressed=("$@")
  for way in unmapped by_state; do
    pressed+=(4 4)
    headless_frame_for "$work/hidden-$way.png" "${pressed[@]}"
    "hide_$way"
    xdotool key --window "$window" 4 4
    "show_$way"
    wait_for_frame "$work/hidden-$way.png"
    echo "hidden ($way), two keys, shown again: $match"
  done
}

# No display: one line on stderr that says so, and a failure status; never a crash.
check_without_display() {
  local display errors status
  for display in "" ":65535"; do
    status=0
    errors=$(DISPLAY=$display WAYLAND_DISPLAY="" SDL_VIDEODRIVER="" timeout -s KILL 10 \
      "${launch[@]}" "$program" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 1 ] || fail "with DISPLAY='$display' the program ended with status $status"
    if [ "$(wc -l <<<"$errors")" -ne 1 ] ||
      ! grep -q 'cannot open a window: no display available' <<<"$errors"; then
      fail "with DISPLAY='$display' the program said: $errors"
    fi
  done
}

cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$program_pid/stat"
}

# Once all four landscapes are loaded. The window's own surface needs no GL driver, whose code and
# heap alone would take some 90 MiB more. Memory is steady from run to run; under the sanitizers
# the figure means nothing.
check_peak_memory() {
  [ -z "${ORVESSA_SANITIZED:-}" ] || return 0
  local peak
  peak=$(awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$program_pid/status")
  [ "$peak" -le 100 ] || fail "peak memory with the four landscapes loaded: $peak MiB, over 100 MiB"
  echo "peak memory with the four landscapes loaded: $peak MiB"
}

# A program that shows a still picture between key presses must not keep the screen from
# blanking or locking.
check_screen_saver() {
  local state=""
  xset s 1 0
  for _ in $(seq 50); do
    state=$("$screen_saver_state")
    [ "$state" = on ] && break
    sleep 0.1
  done
  xset s reset
  xset s off
  [ "$state" = on ] || fail "with the program idle, the screen saver did not start: it is $state"
  echo "idle, with a screen-saver timeout of 1 s: the screen saver came on"
}

check_idle() {
  local before after
  before=$(cpu_ticks)
  sleep 3
  after=$(cpu_ticks)
  # A tick or two for whatever the X server sends unasked; a polling loop costs far more.
  [ $((after - before)) -le 2 ] || fail "idle for 3 s, the program used $((after - before)) ticks"
  echo "idle for 3 s: $((after - before)) ticks of processor time"
}

# The X server goes away under the window (the session ends): the program must end, not spin.
check_display_lost() {
  start_program
  stop_x_server
  wait_for_program_end "after losing its display"
}

# On a screen of another depth the window shows the same frame and closes cleanly.
check_depth() {
  local depth=$1
  start_x_server "$depth"
  start_program
  wait_for_frame "$work/first.png" "$depth"
  echo "on a $depth-bit screen, against the headless frame: $match"
  close_cleanly
  stop_x_server
}

# An 8-bit screen has no visual that SDL can draw on: one line that says so, and a failure status,
# never a blank window that passes for a working one.
check_unusable_depth() {
  local errors status=0
  start_x_server 8
  errors=$(timeout -s KILL 20 "${launch[@]}" "$program" 2>&1 >/dev/null) || status=$?
  stop_x_server
  [ "$status" -eq 1 ] || fail "on an 8-bit screen the program ended with status $status"
  if [ "$(wc -l <<<"$errors")" -ne 1 ] || ! grep -q 'cannot open a window: cannot draw on this display' <<<"$errors"; then
    fail "on an 8-bit screen the program said: $errors"
  fi
  echo "on an 8-bit screen: $errors"
}

# A termination signal that comes after the program's last look at its events and before it goes
# to sleep must still end it at once, and cleanly. The program is held at that very moment (see
# wait_gate.cpp) while the signal is sent.
check_signal_before_sleep() {
  local gate=$work/gate
  "${launch[@]}" "LD_PRELOAD=${preload:+$preload:}$wait_gate" "ORVESSA_WAIT_GATE=$gate" \
    "$program" 2>"$work/program.log" &
  program_pid=$!
  for _ in $(seq 200); do
    [ -e "$gate.reached" ] && break
    sleep 0.1
  done
  [ -e "$gate.reached" ] ||
    fail "the program never went to sleep on its display: $(cat "$work/program.log")"
  kill -TERM "$program_pid"
  touch "$gate"
  expect_clean_end "after SIGTERM just before it went to sleep"
}

check_flood_then_close() {
  local flood=()
  for _ in $(seq 1500); do flood+=(8 4); done
  xdotool key --delay 0 "${flood[@]}"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended under a flood of keys"
  close_cleanly
}

# A user who presses Ctrl+C while keys are still queued must not wait for them all to be played:
# a quit signal ends the program as soon as it is done with the key at hand, as a close does.
check_signal_behind_flood() {
  start_program
  local flood=()
  for _ in $(seq 3000); do flood+=(4); done
  xdotool key --delay 0 "${flood[@]}"
  kill -TERM "$program_pid"
  expect_clean_end "after SIGTERM behind a flood of 3000 keys" 2
  echo "SIGTERM behind a flood of 3000 keys: a clean end within 2 s"
}

check_without_display
start_x_server
start_program
check_window

headless_frame_for "$work/first.png"
wait_for_frame "$work/first.png"
echo "on a 24-bit screen, against the headless frame: $match"

# "m" typed plain, shifted and under Caps Lock changes the landscape, which puts the camera back
# to its start; then main-row digits and keypad digits, with Num Lock on (xdotool sets it for a
# KP_ digit) and off (KP_Up is the keypad's 8 then): each press must count exactly once.
xdotool key --delay 20 m M Caps_Lock m Caps_Lock 8 8 4 KP_8 KP_Up KP_6 KP_Left 2 9 7 KP_2 KP_Down \
  KP_9 KP_Prior 3 1 6
keys=(m M M 8 8 4 8 8 6 4 2 9 7 2 2 9 9 3 1 6)
headless_frame_for "$work/keys.png" "${keys[@]}"
wait_for_frame "$work/keys.png"
check_peak_memory
check_hidden "${keys[@]}"

check_idle
check_screen_saver
check_flood_then_close
check_signal_behind_flood
check_signal_before_sleep
check_display_lost

check_depth 30
check_depth 16
check_unusable_depth
echo "PASS"
