#!/usr/bin/env bash
# Runs the README's commands of the game's executable that need no display and play briefly, so that the
# README cannot drift from the executable: each command line of its code blocks that starts with
# ./build/default/apps/game (not the --window ones; a headless run of the whole demo takes seconds), the
# options its --help line names, --list-tappable, and its example input script (without the comments that
# annotate its steps), each on a fresh store.
# Fails naming the command. Usage: bash scripts/check-readme.sh [build folder, build/default by default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
game="$build/apps/game"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "check-readme: $*" >&2
  failed=1
}

# The README's code blocks, without their comments.
awk '/^ *```/{inside=!inside; next} inside' README.md >"$work/blocks.txt"

# Each command of the executable, from a folder of its own, on a fresh store.
n=0
while IFS= read -r line; do
  command=${line%%#*}
  [[ $command == *--window* ]] && continue
  n=$((n + 1))
  mkdir -p "$work/run$n"
  args=${command#./build/default/apps/game}
  extra=(--store "$work/run$n/s.db")
  # The window's recording that the README plays back: any input script serves.
  cp content/Scripts/Demo.txt "$work/run$n/my.txt"
  # shellcheck disable=SC2086 # the README's words, split as a shell would
  if ! (cd "$work/run$n" && "$OLDPWD/$game" $args "${extra[@]}" >out.txt 2>&1); then
    fail "'$command' failed: $(tail -3 "$work/run$n/out.txt")"
  fi
done < <(grep -E '^\./build/default/apps/game( |$)' "$work/blocks.txt")
[[ $n -gt 0 ]] || fail "no command of the executable found in README.md"

# Every option the README's --help line lists is one --help shows.
"$game" --help >"$work/help.txt"
options=$(awk '/^\.\/build\/default\/apps\/game --help/{on=1; print; next} on && /^ +#/{print; next} {on=0}' \
  "$work/blocks.txt" | sed 's/^[^#]*#//' | grep -oE -- '--[a-z-]+' | sort -u)
for option in $options; do
  grep -q -- "$option" "$work/help.txt" || fail "--help shows no $option, which the README lists"
done

# --list-tappable as the README shows it: "Tappable: <path> at <x> <y>" lines, then the end of the run.
"$game" --list-tappable 300 --store "$work/tappable.db" >"$work/tappable.txt" 2>&1 ||
  fail "--list-tappable 300 failed: $(tail -3 "$work/tappable.txt")"
grep -qE '^Tappable: [^ ].* at -?[0-9]+ -?[0-9]+$' "$work/tappable.txt" ||
  fail "--list-tappable 300 printed no 'Tappable: <path> at <x> <y>' line"

# The example input script (the block whose first step starts Lobby_1) reads without an error line.
awk '/^ *```/{inside=!inside; if (!inside && found) exit; next} inside && /^frame 40 start Lobby_1/{found=1}
     inside && found' README.md | sed -E 's/ +#.*$//; /^ *#/d' >"$work/example.txt"
if [[ -s $work/example.txt ]]; then
  "$game" --input "$work/example.txt" --frames 200 --store "$work/example.db" >"$work/example-out.txt" 2>&1 || true
  # Read before the first frame; its steps wait for the world map, which 200 frames do not reach.
  if grep -E 'The input script .*, line [0-9]+: ' "$work/example-out.txt"; then
    fail "the README's example input script does not read"
  fi
else
  fail "the README's example input script was not found"
fi

[[ $failed -eq 0 ]] && echo "check-readme: $n commands of the README ran as written"
exit "$failed"
