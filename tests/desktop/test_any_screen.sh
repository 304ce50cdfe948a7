#!/usr/bin/env bash
# The windows stay within reach whatever the screen: on a screen too small for them (640 x 480
# at twice the size), each window's frame keeps its top left corner, with the title bar and the
# menu, on the screen; and in a Wayland session with an X server at hand, the program opens its
# windows on X, where the About window goes to its designed place.
#
# With no X server, a Wayland compositor and QT_QPA_PLATFORM unset, the program uses Wayland:
# tests/packaging/test_no_display.sh shows that it tries (and says so when it cannot).
#
# usage: bash test_any_screen.sh PATH-TO-KELMORAN
KT_SCREEN_W=640
KT_SCREEN_H=480
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
kt_init "$1"

MAIN=Kelmoran
SHOT=$KT_TMP/shot.png
HELP="Пояснения"
ABOUT="О программе"

# frame_on_screen ID: the frame's top left corner lies on the screen, and so does its title bar
# (the frame's top edge down to the client area).
frame_on_screen() {
    kt_geometry "$1" && kt_frame_extents "$1" || return 1
    local left=$((GX - FL)) top=$((GY - FT))
    FRAME="frame at $left,$top, client ${GW}x${GH} at $GX,$GY"
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$left" -lt "$KT_SCREEN_W" ] &&
        [ "$GY" -le "$KT_SCREEN_H" ]
}

echo "== a small screen at twice the size"
kt_start_program QT_SCALE_FACTOR=2
W=$(kt_wait_window "$MAIN" 20) || kt_die "the main window appears" "no window titled $MAIN"
kt_poll 5 frame_on_screen "$W"
kt_expect "$MAIN: its frame's top left corner and title bar are on the screen" "$FRAME" \
    frame_on_screen "$W"
# The menu bar is reachable, so the entries open their windows; the menu's access keys are
# Cyrillic, which this layout cannot type, so the menu bar is clicked where it starts.
kt_geometry "$W"
kt_activate "$W"
xdotool mousemove $((GX + 20)) $((GY + 10)) click 1
H=$(kt_wait_window "$HELP" 10) || kt_fail "$HELP: the first menu entry opens it" "no window"
if [ -n "$H" ]; then
    kt_poll 5 frame_on_screen "$H"
    kt_expect "$HELP: its frame's top left corner and title bar are on the screen" "$FRAME" \
        frame_on_screen "$H"
    kt_close_with_wm "$H"
    kt_poll 10 kt_no_window_titled "$HELP"
fi
kt_pointer_away
kt_wait_painted "$W" "$SHOT"
kt_geometry "$W"
mapfile -t ENTRIES < <(kt_menu_entries "$W" "$SHOT" $((GH - 2 * 354)) 20)
A=
if [ "${#ENTRIES[@]}" -eq 2 ]; then
    kt_activate "$W"
    xdotool mousemove "${ENTRIES[1]}" $((GY + 10)) click 1
    A=$(kt_wait_window "$ABOUT" 10)
fi
if [ -n "$A" ]; then
    kt_poll 5 frame_on_screen "$A"
    kt_expect "$ABOUT: its frame's top left corner and title bar are on the screen" "$FRAME" \
        frame_on_screen "$A"
    kt_close_with_wm "$A"
    kt_poll 10 kt_no_window_titled "$ABOUT"
else
    kt_fail "$ABOUT: the second menu entry opens it" "menu entries at x: ${ENTRIES[*]:-none}"
fi
kt_pointer_away
kt_close_with_wm "$W"
kt_wait_app_exit 10 || kt_fail "the program ends with its window" "still running"

echo "== a Wayland session beside an X server"
# A Wayland compositor of the test's own (weston, drawing nowhere) answers beside the X server,
# as on a Wayland desktop with XWayland; left to itself, Qt would take Wayland.
mkdir -p "$KT_TMP/runtime"
chmod 700 "$KT_TMP/runtime"
XDG_RUNTIME_DIR=$KT_TMP/runtime weston --backend=headless-backend.so --socket=kelmoran-wayland \
    --idle-time=0 >"$KT_TMP/weston.log" 2>&1 &
KT_OTHER_PIDS+=($!)
kt_poll 10 test -S "$KT_TMP/runtime/kelmoran-wayland" ||
    kt_die "a Wayland compositor answers" "$(tail -n 3 "$KT_TMP/weston.log")"
kt_start_program QT_QPA_PLATFORM= QT_SCALE_FACTOR= XDG_SESSION_TYPE=wayland \
    WAYLAND_DISPLAY=kelmoran-wayland
W=$(kt_wait_window "$MAIN" 20) || kt_die "the main window opens on X" "no window titled $MAIN"
kt_pass "the main window opens on X"
kt_geometry "$W"
menu=$((GH - 354))
kt_pointer_away
kt_wait_painted "$W" "$SHOT"
mapfile -t ENTRIES < <(kt_menu_entries "$W" "$SHOT" "$menu")
A=
if [ "${#ENTRIES[@]}" -eq 2 ]; then
    kt_activate "$W"
    xdotool mousemove "${ENTRIES[1]}" $((GY + menu / 2)) click 1
    A=$(kt_wait_window "$ABOUT" 10)
fi
if [ -n "$A" ]; then
    at_place() { kt_geometry "$1" && [ "$GX" -eq 156 ] && [ "$GY" -eq 129 ]; }
    kt_poll 5 at_place "$A"
    kt_expect "$ABOUT: its client area opens at its designed place, 156,129" "at $GX,$GY" \
        at_place "$A"
else
    kt_fail "$ABOUT: the second menu entry opens it" "menu entries at x: ${ENTRIES[*]:-none}"
fi
kt_finish
