#!/usr/bin/env bash
# Sets up, builds the game alone and plays the demo shift headless from the first scene. Extra arguments go to the game.
# The set-up and the build write to standard error only, so standard output holds the game's lines alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh default game_app >&2
exec ./build/default/apps/game "$@"
