#!/usr/bin/env bash
# Builds the optimised program and runs the benchmarks (every bench/*_bench, or the benchmarks and reports named as
# arguments); RKV_JOBS sets the parallel compile jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
tools/install_deps.sh
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
build="$root/build/release"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRKV_BUILD_TESTS=OFF -DRKV_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${RKV_JOBS:-$(nproc)}"
benches=("$@")
if [ ${#benches[@]} -eq 0 ]; then
  # The reports take a save folder or a long run of seasons: each is run by name, with its own arguments.
  for f in bench/*_bench.cpp; do benches+=("$(basename "${f%.cpp}")"); done
fi
for b in "${benches[@]}"; do "$build/bench/$b"; done
