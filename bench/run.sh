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
status=0
bench_in_session "$bench/kelmoran_bench" "$bench/kelmoran_probe" "$bench/peer_window_probe" \
    "$bench/bare_window_probe" "$@" || status=$?

# Kelmoran.exe under Wine on the same display, against a trivial Win32 window: rows of their own.
# Both are built with the windows-i686 preset; the prefix's wineserver is kept running, so that
# every start meets a warm server, and is stopped before the display goes.
bash scripts/install-packages.sh "${wine_packages[@]}" >&2
cmake --preset windows-i686 >/dev/null
cmake --build build/windows-i686 --target kelmoran kelmoran_bare_window >&2
source tests/wine/desktop/prefix.sh
kw_prepare_wine "$KT_TMP/wine" >&2 || { echo "the Wine prefix could not be made" >&2; exit 1; }
trap 'wineserver -k 2>/dev/null; kt_cleanup' EXIT
kw_wine wineserver -p
kw_wine "$bench/wine/kelmoran_wine_bench" build/windows-i686/app/Kelmoran.exe \
    build/windows-i686/bench/wine/windows/bare-window.exe assets "${1:-20}" "${2:-1000}" ||
    status=$?
exit $status
