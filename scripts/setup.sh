#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing), then configures and builds a preset: all of it,
# or only the targets named after the preset. GAME_WERROR=ON in the environment makes warnings errors.
# The build is quiet: one progress line on standard error, the whole log in build/<preset>/build.log, and on
# a failure the compiler's errors on standard error. Standard output stays free for what the caller runs.
# Parallel jobs: one per core, but no more than the free memory holds (a test unit takes about 1 GB to
# compile); JOBS=N in the environment sets them.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
targets=("$@")
packages=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libsqlite3-dev librecast-dev libglm-dev libfmt-dev
          libcli11-dev libpugixml-dev libfribidi-dev libfreetype-dev fonts-dejavu-core libstb-dev libsdl2-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format ccache lld)
# The window test plays on a virtual display; only the presets that run the tests need it.
if [ "$preset" = default ] || [ "$preset" = release ] || [ "$preset" = sanitize ]; then packages+=(xvfb xauth); fi
# The fuzz targets need clang and its fuzzer runtime; no other preset uses them.
if [ "$preset" = fuzz ]; then packages+=(clang libclang-rt-dev); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=""; elif command -v sudo >/dev/null; then sudo="sudo"; else
    echo "missing packages: ${missing[*]} (run as root or install sudo)" >&2; exit 1; fi
  echo "installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >&2
  $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

jobs="$(bash scripts/jobs.sh)"

# GAME_WERROR=ON in the environment (CI sets it) makes every warning an error; without it warnings stay
# warnings. Passed on every configure, so a tree that CI built once builds as before afterwards.
log="build/$preset/build.log"
mkdir -p "build/$preset"
if ! cmake --preset "$preset" -DGAME_WERROR="${GAME_WERROR:-OFF}" >"$log" 2>&1; then
  cat "$log" >&2
  echo "configuring the $preset build failed (the log: $log)" >&2
  exit 1
fi
build=(cmake --build --preset "$preset" -j "$jobs")
if [ ${#targets[@]} -gt 0 ]; then build+=(--target "${targets[@]}"); fi

# Ninja's "[done/total] ..." lines become one progress line: redrawn in place on a terminal, a line at each
# tenth elsewhere (a CI log).
progress() {
  local tty=0 shown=-1 line done total tenth
  [ -t 2 ] && tty=1
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      done="${BASH_REMATCH[1]}" total="${BASH_REMATCH[2]}"
      if [ "$tty" -eq 1 ]; then
        printf '\rbuilding %s: %s/%s steps, %s jobs ' "$preset" "$done" "$total" "$jobs" >&2
      else
        tenth=$((done * 10 / total))
        if [ "$tenth" -ne "$shown" ]; then
          shown="$tenth"
          echo "building $preset: $done/$total steps, $jobs jobs" >&2
        fi
      fi
    fi
  done
  if [ "$tty" -eq 1 ]; then printf '\r\033[K' >&2; fi
}
echo "build of $preset, $jobs jobs, log in $log" >>"$log"
set +o errexit
"${build[@]}" 2>&1 | progress
status="${PIPESTATUS[0]}"
set -o errexit
if [ "$status" -ne 0 ]; then
  # The compiler's and linker's messages of the failed steps, without the steps that went through.
  sed -n '/^FAILED: /,/^\[[0-9]*\/[0-9]*\] /p' "$log" | grep -v '^\[[0-9]*/[0-9]*\] ' | head -200 >&2
  echo "the $preset build failed (the whole log: $log)" >&2
  exit "$status"
fi
