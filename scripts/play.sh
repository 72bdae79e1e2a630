#!/usr/bin/env bash
# Sets up, builds the game alone and plays the demo shift headless from the first scene. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh default game_app
./build/default/apps/game "$@"
