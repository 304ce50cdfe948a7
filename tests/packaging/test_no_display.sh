#!/usr/bin/env bash
# Started where no X server can be reached, or on a platform that cannot start, Kelmoran says so in
# one line on standard error, in Russian and English, and ends with status 1: no abort, no core
# dump, no message from Qt alone.
# Where Qt does not use X (the offscreen platform), the check stays out of the way.
#
# usage: test_no_display.sh KELMORAN
set -uo pipefail
source "$(dirname "$0")/checks.sh"

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number with no X server: no socket and no lock file. The desktop tests take their
# numbers from 90 to 140, so these cannot be taken meanwhile by one of them.
free_display=
for n in $(seq 200 260); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        free_display=":$n"
        break
    fi
done
[ -n "$free_display" ] || { pk_fail "a free display number" "200 to 260 are all taken"; pk_finish; }

russian='не удалось подключиться к дисплею X'
english='cannot connect to the X display'
not_grep() { ! grep -q "$@"; }

# check NAME PATTERN ENVIRONMENT...: runs the program with exactly these variables (and PATH);
# it must end with status 1 (no abort), after one line on standard error that matches PATTERN.
check() {
    local name=$1 pattern=$2 status=0
    shift 2
    # No core file may be left behind, and a hung program must not hang the test.
    (cd "$work" && ulimit -c 0 && env -i PATH="$PATH" "$@" timeout 20 "$program" \
        >"$work/out" 2>"$work/err") || status=$?
    local lines message
    lines=$(wc -l <"$work/err")
    message=$(cat "$work/err")
    pk_expect "$name: exit status 1" "status $status" [ "$status" -eq 1 ]
    pk_expect "$name: one line on standard error" "$lines lines: $message" [ "$lines" -eq 1 ]
    pk_expect "$name: the line says, in Russian and English, what cannot start" \
        "$message" grep -q "$pattern" "$work/err"
    pk_expect "$name: nothing on standard output" "$(cat "$work/out")" [ ! -s "$work/out" ]
}

no_x="^kelmoran: $russian.*($english"
check "DISPLAY not set" "$no_x"
check "DISPLAY $free_display without a server" "$no_x" DISPLAY="$free_display"
check "the xcb platform named, DISPLAY $free_display" "$no_x" QT_QPA_PLATFORM=xcb \
    DISPLAY="$free_display"

# A platform the user named that cannot start: one line instead of Qt's abort and core dump.
no_platform() {
    echo "^kelmoran: не удалось запустить графическую платформу \"$1\".*(cannot start the graphical platform \"$1\")"
}
check "no such platform" "$(no_platform nonesuch)" QT_QPA_PLATFORM=nonesuch \
    DISPLAY="$free_display"
check "Wayland named, no compositor" "$(no_platform wayland)" QT_QPA_PLATFORM=wayland \
    XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=kelmoran-no-compositor
# Chosen by the program: no X server, but a Wayland display named (the test command installs Qt's
# Wayland plugin).
check "no X server, a Wayland display without a compositor" "$(no_platform wayland)" \
    XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=kelmoran-no-compositor DISPLAY="$free_display"

# On the offscreen platform the program needs no display and keeps running: it is still running
# when the time-out ends it (status 124), having said nothing.
status=0
(cd "$work" && env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen DISPLAY="$free_display" \
    timeout 3 "$program" >"$work/out" 2>"$work/err") || status=$?
pk_expect "offscreen platform: the program runs until stopped" "status $status" [ "$status" -eq 124 ]
pk_expect "offscreen platform: no display message" "$(cat "$work/err")" \
    not_grep "$english" "$work/err"

pk_finish
