#!/usr/bin/env bash
# Kelmoran takes no command-line arguments. Whatever it is given, Qt's own options among them,
# it shows the same main window as without any: the same title, class, place, size and pixels,
# and it ends normally when that window is closed.
#
# usage: bash test_bad_input.sh PATH-TO-KELMORAN
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
kt_init "$1"
PROGRAM=$KT_BIN
SHOT=$KT_TMP/shot.png

# A style sheet that would paint every widget red, if the program read it.
echo '* { background: red; color: yellow; }' >"$KT_TMP/red.qss"
long_argument=$(head -c 100000 /dev/zero | tr '\0' x)

# Each case: its name, then the arguments, one a line.
CASES=(
    "Qt's options for direction, style and window geometry
-reverse
-style
windows
-qwindowgeometry
10x10+0+0
--foo"
    "another platform and another display
-platform
offscreen
-display
:12345"
    "a style sheet, a title, a class name and X11's old options
-stylesheet
$KT_TMP/red.qss
-title
Другое окно
-name
other
-geometry
100x100+0+0
-bg
red
-fn
fixed
-nograb
-sync"
    "help and version requests
--help
-h
--version
-v
-qmljsdebugger=port:1234"
    "an empty argument, one of 100,000 characters, bytes that are not UTF-8, Cyrillic and a dash

$long_argument
$(printf '\xff\xfe\x80')
привет
-"
)

# kt_start_with ARGUMENT...: starts the program through kt_start_program, by way of a script
# that replaces itself with the program and these arguments, so the program keeps its usual
# environment and the clean-up stops it by its id.
kt_start_with() {
    local wrapper=$KT_TMP/with-arguments argument
    {
        echo '#!/usr/bin/env bash'
        printf 'exec %q' "$PROGRAM"
        for argument in "$@"; do printf ' %q' "$argument"; done
        echo
    } >"$wrapper"
    chmod +x "$wrapper"
    KT_BIN=$wrapper
    kt_start_program
    KT_BIN=$PROGRAM
}

# kt_observe NAME: waits for the main window, then records what a window manager and the screen
# show of it: OBSERVED (title, class, place, size) and NAME.png (the window's pixels).
kt_observe() {
    local id
    id=$(kt_wait_window Kelmoran 20) || return 1
    kt_pointer_away
    kt_wait_painted "$id" "$SHOT" || return 1
    kt_geometry "$id" || return 1
    OBSERVED="title \"$(xdotool getwindowname "$id")\", class $(kt_prop "$id" WM_CLASS), ${GW}x${GH} at $GX,$GY"
    kt_crop "$SHOT" "$GX" "$GY" "$GW" "$GH" "$KT_TMP/$1.png"
    WINDOW=$id
}

kt_close_and_expect_exit() {
    kt_close_with_wm "$WINDOW"
    if ! kt_expect_exit_zero "$1: closing the window ends the program with status 0" \
        "still running after 15 s"; then
        kill "$KT_APP_PID" 2>/dev/null
        kt_reap "$KT_APP_PID" 50
        KT_APP_PID=
    fi
}

echo "== without arguments"
kt_start_program
kt_observe plain || kt_die "the main window appears and settles" "not within the time allowed"
BASELINE=$OBSERVED
kt_keep "$KT_TMP/plain.png" bad-input-no-arguments
kt_pass "the main window without arguments: $BASELINE"
kt_close_and_expect_exit "without arguments"

for case in "${CASES[@]}"; do
    name=${case%%$'\n'*}
    mapfile -t arguments <<<"${case#*$'\n'}"
    echo "== $name"
    kt_start_with "${arguments[@]}"
    if ! kt_observe given; then
        kt_fail "$name: the main window appears and settles" "no window titled Kelmoran settled"
        [ -n "$KT_APP_PID" ] && kill "$KT_APP_PID" 2>/dev/null && kt_reap "$KT_APP_PID" 50
        KT_APP_PID=
        continue
    fi
    kt_expect "$name: the window is the same" "with them: $OBSERVED; without: $BASELINE" \
        test "$OBSERVED" = "$BASELINE"
    differing=$(kt_diff "$KT_TMP/given.png" "$KT_TMP/plain.png")
    kt_expect "$name: the window shows the same pixels" "differing pixels: $differing" \
        test "$differing" = 0
    kt_expect "$name: no second window appears" "windows titled Kelmoran: $(kt_windows_titled Kelmoran | wc -l)" \
        kt_one_window_titled Kelmoran
    kt_close_and_expect_exit "$name"
done

kt_finish
