#!/usr/bin/env bash
# Runs one fuzz target of the fuzz preset for a bounded time, seeded from content/, the test fixtures and
# fuzz/seeds/<target>/. The corpus grows in build/fuzz/corpus/<target>/ from run to run.
#   scripts/fuzz.sh <target> [seconds]      targets: fuzz_scene fuzz_template fuzz_asset fuzz_binary
#                                                    fuzz_store fuzz_build_list fuzz_picture fuzz_localization
#                                                    fuzz_input_script fuzz_purchases fuzz_sdk fuzz_sound
#                                                    fuzz_timeline fuzz_level_result
# A finding (a crash, a sanitizer report, a hang or a leak) ends the run with a non-zero exit; the input is
# saved under build/fuzz/findings/<target>/ and replays with: build/fuzz/fuzz/<target> <saved input>.
set -euo pipefail
cd "$(dirname "$0")/.."
target="$1"
seconds="${2:-20}"
binary="build/fuzz/fuzz/$target"
corpus="build/fuzz/corpus/$target"
findings="build/fuzz/findings/$target"
[ -x "$binary" ] || { echo "$binary is not built: bash scripts/setup.sh fuzz" >&2; exit 2; }
mkdir -p "$corpus" "$findings"

case "$target" in
  fuzz_scene | fuzz_template) seeds=(-name '*.scene.json' -o -name '*.template.json') ;;
  fuzz_asset) seeds=(-name '*.asset.json') ;;
  fuzz_build_list) seeds=(-name 'build.json') ;;
  fuzz_picture) seeds=(-name '*.png' -o -name '*.jpg') ;;
  fuzz_sound) seeds=(-name '*.wav' -o -name '*.ogg') ;;
  fuzz_localization) seeds=(-name '*.xml') ;;
  fuzz_input_script) seeds=(-path '*/Scripts/*.txt') ;;
  *) seeds=(-false) ;;
esac
{
  find content tests -type f \( "${seeds[@]}" \)
  if [ -d "fuzz/seeds/$target" ]; then find "fuzz/seeds/$target" -type f; fi
} |
  while read -r seed; do cp "$seed" "$corpus/seed-$(sha1sum <"$seed" | cut -c1-16)"; done

# Scratch files of the targets go to memory when it can hold them.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
log="build/fuzz/$target.log"
status=0
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
if [ "$status" -ne 0 ]; then
  grep -E "ERROR|SUMMARY|Test unit written" "$log" >&2 || tail -20 "$log" >&2
  echo "$target: a finding after ${runs:-?} executions; the input is in $findings/" >&2
  exit "$status"
fi
echo "$target: ${runs:-?} executions in ${seconds} s, no finding"
