#!/usr/bin/env bash
# Installs what is missing, builds Kelmoran and every test, and runs all of them: unit tests,
# GUI tests on Qt's offscreen platform, desktop tests in a real X server, the package tests, and
# the Windows parts, built for 32-bit Windows and run under Wine; also the unit and GUI tests
# built with the sanitizers, and the registry reader's fuzz target.
#
# Each phase starts with a heading. A failed phase does not stop the next ones; only those that
# need a build that failed are left out. The closing summary names every phase that failed or
# was left out, and the status is non-zero when there is one.
set -uo pipefail
cd "$(dirname "$0")" || exit 1
source scripts/packages.sh

jobs=$(nproc)
fuzz_seconds=50
fuzz_log=build/fuzz/fuzz.log
failed=()
left_out=()

heading() { printf '\n==== %s\n' "$1"; }

# phase TITLE COMMAND...: runs COMMAND under the heading TITLE and records whether it failed.
phase() {
    local title=$1 start=$SECONDS
    shift
    heading "$title"
    if "$@"; then
        echo "---- passed: $title ($((SECONDS - start)) s)"
        return 0
    fi
    echo "---- FAILED: $title ($((SECONDS - start)) s)"
    failed+=("$title")
    return 1
}

# leave_out TITLE REASON: records a phase that cannot run.
leave_out() {
    heading "$1"
    echo "---- left out: $2"
    left_out+=("$1 ($2)")
}

install_packages() {
    bash scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}" \
        "${wine_packages[@]}" "${bench_packages[@]}" "${fuzz_packages[@]}"
}

# build PRESET: configures and builds PRESET, noting in configured[PRESET] that the first half
# succeeded: the Wine tests need the default preset's list of tests but none of its programs.
declare -A configured=()
build() {
    cmake --preset "$1" >/dev/null || return 1
    configured[$1]=yes
    cmake --build --preset "$1"
}

# fuzz: runs the fuzz target with its lines in the log, and prints one line from its final
# statistics; on a failure, the end of the log as well.
fuzz() {
    local status=0
    mkdir -p "$(dirname "$fuzz_log")"
    bash fuzz/run.sh "$fuzz_seconds" >"$fuzz_log" 2>&1 || status=$?
    fuzz_statistics
    if [ "$status" -ne 0 ]; then
        echo "The end of $fuzz_log:"
        tail -n 30 "$fuzz_log" | sed 's/^/    /'
    fi
    return "$status"
}

# One line from libFuzzer's final lines: "#N DONE cov: C ft: F corp: I/B ...",
# "Done N runs in S second(s)" and "stat::new_units_added: U".
fuzz_statistics() {
    awk -v log_file="$fuzz_log" '
        function after(name,   i) { for (i = 1; i < NF; i++) if ($i == name) return $(i + 1) }
        $2 == "DONE" { cov = after("cov:"); ft = after("ft:"); corp = after("corp:")
                       sub(/\/.*/, "", corp) }
        /^Done [0-9]+ runs in / { runs = $2; seconds = $5 }
        /^stat::new_units_added:/ { added = $2 }
        END {
            if (runs == "") { print "fuzz: no final statistics; see " log_file; exit }
            printf "fuzz: %s runs in %s s, coverage %s (features %s), corpus %s inputs, %s new; " \
                   "its lines are in %s\n", runs, seconds, cov, ft, corp, added, log_file
        }' "$fuzz_log"
}

summary() {
    heading "Summary"
    if [ ${#failed[@]} -eq 0 ] && [ ${#left_out[@]} -eq 0 ]; then
        echo "Every phase passed."
        return 0
    fi
    local title
    for title in "${failed[@]}"; do echo "FAILED: $title"; done
    for title in "${left_out[@]}"; do echo "LEFT OUT: $title"; done
    return 1
}

# Without the tools nothing else can run.
if ! phase "Installing the packages that are missing" install_packages; then
    summary
    exit 1
fi

default_built=false asan_built=false
phase "Building Kelmoran and its tests (default preset)" build default && default_built=true
# The unit and GUI tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer and
# run with leak detection on.
phase "Building the unit and GUI tests with the sanitizers (asan preset)" build asan &&
    asan_built=true

title="Unit and GUI tests under the sanitizers"
if $asan_built; then
    phase "$title" ctest --preset asan --parallel "$jobs"
else
    leave_out "$title" "the asan build failed"
fi

phase "Fuzzing the registry reader for $fuzz_seconds seconds" fuzz

title="Unit, GUI, desktop and package tests"
if $default_built; then
    phase "$title" ctest --preset default --parallel "$jobs" --label-exclude '^wine$'
else
    leave_out "$title" "the default build failed"
fi

title="The Windows parts, built with MinGW-w64 and run under Wine"
if [ -n "${configured[default]:-}" ]; then
    phase "$title" ctest --preset default --parallel "$jobs" --label-regex '^wine$'
else
    leave_out "$title" "the default preset could not be configured"
fi

summary
