#!/usr/bin/env bash
# Sets up, builds and plays the demo shift headless from the first scene. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh default
./build/default/apps/game "$@"
