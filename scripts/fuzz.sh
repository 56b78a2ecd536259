#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang with ASan and UBSan) and runs each for the
# given number of seconds (default 60), both at once, each on a scratch copy of its committed
# seed corpus. Fails on any finding; the input that caused it is kept in build/fuzz/findings.
#   bash scripts/fuzz.sh [seconds]      e.g. 60 in CI, 3600 for a longer run
#   bash scripts/fuzz.sh --write-seeds  regenerates tests/fuzz/corpus from the program's sources
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null

if [ "${1:-}" = "--write-seeds" ]; then
  cmake --build build/fuzz --target fuzz_seeds
  build/fuzz/tests/fuzz/fuzz_seeds tests/fuzz/corpus
  exit 0
fi

seconds="${1:-60}"
cmake --build --preset fuzz

findings=build/fuzz/findings
scratch=$(mktemp -d build/fuzz/run-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"

run() {  # name, corpus folder, maximum input length
  local name=$1 corpus=$2 max_len=$3
  cp -r "tests/fuzz/corpus/$corpus" "$scratch/$name"
  "build/fuzz/tests/fuzz/$name" "$scratch/$name" -dict="tests/fuzz/$corpus.dict" \
    -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=60 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" >"$scratch/$name.log" 2>&1
}

status=0
run fuzz_png png 1048576 &
png=$!
run fuzz_property_block property_block 4096 &
block=$!
wait $png || status=1
wait $block || status=1

for name in fuzz_png fuzz_property_block; do
  echo "== $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$name.log" |
    grep -o '[0-9]*$' || echo '?') executions"
done
if [ $status -ne 0 ]; then
  for name in fuzz_png fuzz_property_block; do tail -n 60 "$scratch/$name.log"; done
  echo "fuzz.sh: a fuzzer found a fault; its input is in $findings" >&2
fi
exit $status
