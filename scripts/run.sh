#!/usr/bin/env bash
# Installs what is missing, builds the optimised program with its pictures, and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/Orvessa.app/Contents/MacOS/Orvessa
