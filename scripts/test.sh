#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test,
# the end-to-end test under its own X server included.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
bash scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
