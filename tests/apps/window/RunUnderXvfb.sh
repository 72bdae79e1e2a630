#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own; skipped (exit 77) where Xvfb is not installed.
set -euo pipefail
if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
  echo "skipped: no Xvfb"
  exit 77
fi
# SDL's own software renderer: no GPU on a virtual display. Leaks inside the X and GL libraries are theirs.
export SDL_RENDER_DRIVER=software
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
