#!/usr/bin/env bash
# The Windows bindings under Wine. Usage:
#   run.sh build WINDOWS_BUILD_DIR                  builds the windows-i686 preset there
#   run.sh registry|sysinfo|shell|resources|forms WINDOWS_BUILD_DIR
#                                                   runs that part of the Windows test program
# Each part runs in a Wine prefix of its own, made for it and removed after it, with a Russian
# system (ANSI code page Windows-1251, as the program's users have); the parts that need a
# window get an Xvfb display of their own. Everything this script starts is stopped by its id
# (Xvfb) or by its prefix (Wine's server for that prefix alone).
set -euo pipefail

section=${1:?section}
windows_build=$(realpath -m "${2:?Windows build directory}")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

if [ "$section" = build ]; then
    cd "$source_dir"
    cmake --preset windows-i686 -B "$windows_build" >/dev/null
    exec cmake --build "$windows_build"
fi

programs="$windows_build/tests/wine/windows"
test_program="$programs/kelmoran-wine-tests.exe"
for tool in wine wineboot wineserver Xvfb; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (./test.sh installs it)"; exit 1; }
done
[ -f "$test_program" ] || { echo "missing: $test_program (run.sh build first)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmoran-wine.XXXXXX")
xvfb_pid=
export WINEPREFIX="$work/prefix" WINEARCH=win32 WINEDEBUG=-all
# No prompts to install Wine's Mono and Gecko: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="

cleanup() {
    # Wine's processes of this prefix first (a started tool may still be running), then its
    # display, then the prefix itself.
    if [ -d "$WINEPREFIX" ]; then
        timeout 30 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Wine is told the system's locale by the environment; it needs no Russian locale installed
# on this machine, and only Wine's processes get it.
run_wine() {
    LC_ALL=ru_RU.UTF-8 "$@"
}

# A Unix path as the Windows program sees it: Wine's drive Z: is the root folder.
windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

start_display() {
    # Xvfb picks a display that no one uses and tells its number.
    Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; return 1; }
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start"; return 1; }
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    # With no window manager on the display, Wine is told to manage its windows itself instead
    # of waiting for one (it waits two seconds for each window that closes otherwise).
    run_wine wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
}

run_wine wineboot --init >/dev/null 2>&1
run_wine wineserver -w

arguments=()
case "$section" in
registry)
    ;;
sysinfo)
    start_display
    arguments=("$(windows_path "$programs/tool-marker.exe")")
    ;;
shell)
    start_display
    # The host's xdg-open, as Wine's shell reaches it for a web address, is a stand-in that
    # records each start: its argument count and its first argument.
    mkdir -p "$work/bin"
    # shellcheck disable=SC2016 # "$#" and "$1" belong to the stand-in, not to this script
    printf '#!/bin/sh\nprintf "%%s|%%s\\n" "$#" "$1" >> "%s"\n' "$work/xdg-open.record" \
        >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH"
    arguments=("$(windows_path "$work/xdg-open.record")")
    ;;
resources)
    arguments=("$(windows_path "$programs/kelmoran-resources.exe")"
               "$(windows_path "$source_dir/assets/kelmoran.ico")"
               "$(windows_path "$windows_build/app/Kelmoran.exe")"
               "$(windows_path "$source_dir/assets")")
    ;;
forms)
    # The forms on real windows, with real input; the picture files to compare the windows with.
    start_display
    arguments=("$(windows_path "$source_dir/assets")")
    ;;
*)
    echo "unknown section: $section"
    exit 2
    ;;
esac

status=0
run_wine timeout 240 wine "$test_program" "$section" "${arguments[@]}" >"$work/output" 2>&1 ||
    status=$?
cat "$work/output"
closing=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$work/output" | tail -n 1 || true)
if [ "$status" -ne 0 ] || ! [[ "$closing" =~ ^[1-9][0-9]*\ passed,\ 0\ failed ]]; then
    echo "the Windows test program's $section part failed (exit status $status)"
    exit 1
fi
