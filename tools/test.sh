#!/usr/bin/env bash
# Builds the program with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

tools/install_deps.sh

# A fresh clone in another folder still hits the compiler cache.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
# The precompiled Qt header is only cacheable with these relaxations.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

build="$root/build/test"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRKV_SANITIZE=ON -DRKV_BUILD_TESTS=ON -DRKV_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${RKV_JOBS:-$(nproc)}"

# Tests that draw with OpenGL need an X display; everything else runs on the offscreen platform.
cd "$build"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "${RKV_JOBS:-$(nproc)}" "$@"
