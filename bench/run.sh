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

source tests/desktop/lib.sh
KT_TMP=$(mktemp -d /tmp/kelmoran-bench.XXXXXX)
chmod 700 "$KT_TMP"
trap kt_cleanup EXIT
trap 'exit 130' INT TERM
kt_start_display >&2 || { echo "the X server and window manager did not start" >&2; exit 1; }
mkdir -p "$KT_TMP/runtime"
chmod 700 "$KT_TMP/runtime"

# The probes run in the program's usual environment on that display, as the desktop tests run it.
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 \
    XDG_RUNTIME_DIR="$KT_TMP/runtime" \
    "$bench/kelmoran_bench" "$bench/kelmoran_probe" "$bench/bare_window_probe" "$@"
