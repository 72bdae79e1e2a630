#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing), then configures and builds a preset: all of it,
# or only the targets named after the preset. GAME_WERROR=ON in the environment makes warnings errors.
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
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# GAME_WERROR=ON in the environment (CI sets it) makes every warning an error; without it warnings stay
# warnings. Passed on every configure, so a tree that CI built once builds as before afterwards.
cmake --preset "$preset" -DGAME_WERROR="${GAME_WERROR:-OFF}" >/dev/null
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build --preset "$preset" -j "$(nproc)" --target "${targets[@]}"
else
  cmake --build --preset "$preset" -j "$(nproc)"
fi
