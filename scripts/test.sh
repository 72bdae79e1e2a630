#!/usr/bin/env bash
# Sets up, builds and runs every test. With "sanitize" as argument, under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/setup.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
