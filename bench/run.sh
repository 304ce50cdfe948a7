#!/usr/bin/env bash
# Builds the benchmarks and runs them in a private X server (Xvfb with openbox, as the desktop
# tests use), then prints the table of figures beside their targets. No figure fails the run.
#
# usage: bench/run.sh [START-UP RUNS (20)] [PRESSES (1000)] [IDLE SECONDS (10)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}"
cmake --preset default >/dev/null
cmake --build --preset default --target benchmarks >&2
bench=$root/build/default/bench

source bench/session.sh
bench_in_session "$bench/kelmoran_bench" "$bench/kelmoran_probe" "$bench/peer_window_probe" \
    "$bench/bare_window_probe" "$@"
