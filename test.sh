#!/usr/bin/env bash
# Installs what is missing, builds Kelmoran and every test, and runs all of them: unit tests,
# GUI tests on Qt's offscreen platform, desktop tests in a real X server, and the Windows parts,
# built for 32-bit Windows and run under Wine.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}" "${wine_packages[@]}" \
    "${bench_packages[@]}" "${fuzz_packages[@]}"
cmake --preset default >/dev/null
cmake --build --preset default
# The unit and GUI tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer and
# run with leak detection on; then the registry reader's fuzz target, for 50 seconds.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan --parallel "$(nproc)"
bash fuzz/run.sh 50
ctest --preset default --parallel "$(nproc)"
