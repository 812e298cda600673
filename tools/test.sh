#!/usr/bin/env bash
# Builds the program with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Arguments go to ctest (e.g. -R <name>, -L <label>). RKV_SLOW_UNWIND=1 runs the tests with the sanitizer's slow,
# full stack unwinder, for hunting a leak whose stack the fast one cuts short; RKV_JOBS sets the parallel jobs.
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

jobs="${RKV_JOBS:-$(nproc)}"
build="$root/build/test"
# The benchmarks and reports are built and run by tools/bench.sh.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRKV_SANITIZE=ON -DRKV_BUILD_TESTS=ON -DRKV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

if [ "${RKV_SLOW_UNWIND:-0}" = 1 ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
fi

# Tests that draw with OpenGL (label on_x) need an X display; everything else runs on the offscreen platform. The
# longest entries start first (their costs, then the times of the last run).
cd "$build"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$jobs" "$@"
