#!/usr/bin/env bash
# The program in a real window on an X server of its own (see window_bench.cpp for what is
# measured and how): the medians of a number of runs, each run a fresh start of the program, after
# one run that is not counted (the first start reads the pictures and libraries from disk).
# Given two programs it alternates their runs in one sitting and prints both medians and B/A.
#
# Usage: window_bench.sh <program> [depth] [rounds]
#        window_bench.sh --compare <program A> <program B> [depth] [rounds]
# where a program is an Orvessa.app/Contents/MacOS/Orvessa, depth the screen's (16, 24 or 30;
# 24 unless told) and rounds the number of counted runs of each program (10 unless told).
# The measuring tool is the release build's unless WINDOW_BENCH_TOOL names another.
set -euo pipefail

usage() {
  echo "usage: window_bench.sh <program> [depth] [rounds]" >&2
  echo "       window_bench.sh --compare <program A> <program B> [depth] [rounds]" >&2
  exit 2
}

programs=()
if [ "${1:-}" = "--compare" ]; then
  [ $# -ge 3 ] || usage
  programs=("$2" "$3")
  shift 3
else
  [ $# -ge 1 ] || usage
  programs=("$1")
  shift
fi
depth=${1:-24} rounds=${2:-10}
tool=${WINDOW_BENCH_TOOL:-$(dirname "$0")/../build/release/bench/orvessa_window_bench}
# A run takes a few seconds; far beyond that, something hangs that the tool's own limits missed.
run_limit=300

[[ $depth =~ ^[0-9]+$ && $rounds =~ ^[1-9][0-9]*$ ]] || usage
for program in "${programs[@]}"; do
  if [ ! -x "$program" ]; then
    echo "window_bench: not an executable: $program" >&2
    exit 2
  fi
done
if [ ! -x "$tool" ]; then
  echo "window_bench: no measuring tool at $tool (build the target orvessa_window_bench)" >&2
  exit 2
fi

# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/../tests/e2e/x_session.sh"

# One run of program number $1, its figures appended to that program's file.
run_once() {
  local figures
  if ! figures=$(timeout -s KILL "$run_limit" "$tool" "${programs[$1]}"); then
    echo "window_bench: a run of ${programs[$1]} failed (see above)" >&2
    exit 1
  fi
  echo "$figures" >>"$work/figures.$1"
}

# One named figure of every run of program number $1, smallest first.
values() {
  tr ' ' '\n' <"$work/figures.$1" | sed -n "s/^$2=//p" | sort -g
}

# The median of one named figure over the runs of program number $1, printed with format $3.
median() {
  values "$1" "$2" | awk -v format="$3\n" '{ v[NR] = $1 }
    END { printf format, (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The smallest and largest of one named figure over the runs of program number $1.
spread() {
  values "$1" "$2" | sed -n '1p;$p' | paste -sd ' '
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a == 0) print "-"; else printf "%.2f\n", b / a }'
}

# The tool's name of each figure, how its median is printed, and what the table calls it.
rows=(
  "first_frame_ms|%.1f|start to first frame visible (ms)"
  "peak_mib|%.1f|peak memory, four landscapes (MiB)"
  "threads|%.0f|threads at first frame"
  "cpu_per_key_ms|%.2f|CPU per key press, flood of 400 (ms)"
  "key_to_frame_ms|%.2f|key press to frame visible (ms)"
)

print_table() {
  local row name format label a b
  if [ ${#programs[@]} -eq 1 ]; then
    printf '%-38s %10s   %s\n' "" "median" "smallest - largest"
  else
    printf '%-38s %10s %10s %8s\n' "" "A" "B" "B/A"
  fi
  for row in "${rows[@]}"; do
    IFS='|' read -r name format label <<<"$row"
    a=$(median 0 "$name" "$format")
    if [ ${#programs[@]} -eq 1 ]; then
      read -r low high <<<"$(spread 0 "$name")"
      printf '%-38s %10s   %s - %s\n' "$label" "$a" "$low" "$high"
    else
      b=$(median 1 "$name" "$format")
      printf '%-38s %10s %10s %8s\n' "$label" "$a" "$b" \
        "$(ratio "$(median 0 "$name" %.9g)" "$(median 1 "$name" %.9g)")"
    fi
  done
}

# A black root, so that the window shows black until its first frame; no screen saver to blank
# it during a long sitting.
start_x_server "$depth" -br -s 0
echo "real window on a ${depth}-bit Xvfb screen, median of $rounds runs after one uncounted:"
names=(A B)
for index in "${!programs[@]}"; do
  [ ${#programs[@]} -eq 1 ] || echo "  ${names[$index]} = ${programs[$index]}"
  run_once "$index"
  rm "$work/figures.$index"
done
for _ in $(seq "$rounds"); do
  for index in "${!programs[@]}"; do run_once "$index"; done
done
print_table
