#!/usr/bin/env bash
# Sets up, builds and runs every test of a preset: the default one, "release" (without the development
# tools) or "sanitize" (under ASan and UBSan). The build's jobs follow the cores and the free memory
# (scripts/jobs.sh); JOBS=N sets them, and the tests' too.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/setup.sh "$preset"
ctest --preset "$preset" -j "${JOBS:-$(nproc)}"
