#!/usr/bin/env bash
# Builds Rezur Zelvano in release mode, installs it into the user's own folder
# (where it also keeps its notes, so a rebuild never touches them) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
rezur_install_packages

prefix="${REZUR_PREFIX:-$HOME/.local/opt/rezur-zelvano}"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DREZUR_TESTS=OFF -DREZUR_BENCH=OFF
cmake --build build-release -j "$(nproc)"
cmake --install build-release --prefix "$prefix"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$prefix/rezur"
fi
echo "No hay pantalla (DISPLAY vacío): Rezur Zelvano arranca dentro de Xvfb, un servidor X invisible."
echo "No display found: starting Rezur Zelvano under Xvfb (an invisible X server). Stop it with Ctrl+C."
exec xvfb-run -a -s "-screen 0 1280x800x24" "$prefix/rezur"
