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
# Display libraries that SDL loads and unloads at run time leave allocations whose module is gone by the
# time the leak check runs, so no suppression can name them: this one test does not check leaks. Every
# other test does, the headless run of the same game among them; memory errors are still checked here.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
