#!/usr/bin/env bash
# Builds the core and the simulation tests with ThreadSanitizer and runs the tests of the day's games played on
# several threads; any race the checker sees fails the run. Arguments replace the default test filter.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

jobs="${RKV_JOBS:-$(nproc)}"
build="$root/build/tsan"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRKV_TSAN=ON -DRKV_BUILD_TESTS=ON -DRKV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target sim_tests

filter="${1:-DayGamesOnThreads*}"
cd "$build/tests"
# halt_on_error: the first race fails the run; the exit code says so. The checker's shadow memory needs the fixed
# address layout that setarch -R gives (on kernels with wide address randomisation it cannot start without it).
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/tools/tsan.supp ${TSAN_OPTIONS:-}" \
  QT_QPA_PLATFORM=offscreen setarch -R ./sim_tests --gtest_filter="$filter"
