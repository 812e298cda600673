#!/usr/bin/env bash
# Builds the optimised program with its data folder and starts the game; arguments go to the program
# (for example "tracemode").
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
tools/install_deps.sh
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
build="$root/build/release"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRKV_BUILD_TESTS=OFF -DRKV_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${RKV_JOBS:-$(nproc)}" --target rinkvale
exec "$build/src/rinkvale" "$@"
