#!/usr/bin/env bash
# Builds the registry value reader's fuzz target with clang and runs it for SECONDS (50 unless
# given) on the committed corpus in fuzz/corpus. Inputs it finds new go to build/fuzz/corpus,
# not to the committed one. A crash or a violated outcome fails the run and leaves the input
# that caused it in build/fuzz/ as crash-*.
#
# usage: fuzz/run.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
mkdir -p "$build/corpus"
cd "$build"
./getkeyvalue_fuzzer -max_total_time="${1:-50}" -max_len=4096 -print_final_stats=1 \
    corpus "$root/fuzz/corpus"
