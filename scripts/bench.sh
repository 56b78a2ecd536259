#!/usr/bin/env bash
# Installs what is missing, builds the release preset, checks that the frames on the real
# pictures are unchanged, then measures: the benchmark suite (medians of a fixed number of
# repetitions, each also in units of one 3 MiB memcpy), the whole program's start-up, and the
# program in a real window on an X server of its own (bench/window_bench.sh).
#   bash scripts/bench.sh            check, suite, start-up, real window
#   bash scripts/bench.sh --record   also rewrite bench/frame_fingerprints.txt (before optimising)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvessa_bench orvessa_frames orvessa_startup \
  orvessa_window_bench Orvessa
bin=build/release/bench

if [ "${1:-}" = "--record" ]; then
  "$bin/orvessa_frames" >bench/frame_fingerprints.txt
  echo "recorded $(wc -l <bench/frame_fingerprints.txt) fingerprints"
fi
"$bin/orvessa_frames" --check bench/frame_fingerprints.txt

"$bin/orvessa_bench" --benchmark_repetitions=15 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.05 --benchmark_color=false
echo
"$bin/OrvessaStartup.app/Contents/MacOS/orvessa_startup" 21
echo
echo "external clock, one whole run to exit with 4 landscapes (GNU time):"
/usr/bin/time -f "  wall %e s, peak resident %M KiB" \
  "$bin/OrvessaStartup.app/Contents/MacOS/orvessa_startup" --child 1 >/dev/null
echo
bash bench/window_bench.sh build/release/Orvessa.app/Contents/MacOS/Orvessa 24
