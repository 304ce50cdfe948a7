#!/usr/bin/env bash
# The explanation and About windows in a real X server under openbox, opened from the main
# window's menu bar: their sizes, places, taskbar presence, fixed frames and pictures; the About
# window back at its place after a move and a close; one window per entry; and the program
# running on until the last of its windows is closed.
#
# usage: bash test_info_windows.sh PATH-TO-KELMORAN
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
kt_init "$1"

MAIN=Kelmoran
HELP="Пояснения"
ABOUT="О программе"
SHOT=$KT_TMP/shot.png

# ---------------------------------------------------------------------------------------------
echo "== the menu bar"
kt_start_program
W=$(kt_wait_window "$MAIN" 20) || kt_die "the main window appears" "no window titled $MAIN within 20 s"
kt_menu_bar_entries "$W"

# ---------------------------------------------------------------------------------------------
echo "== the About window"
A=$(kt_choose_entry "$ABOUT_X" "$ABOUT") ||
    kt_die "the second menu entry opens the window \"$ABOUT\"" "no such window within 10 s"
kt_pass "the second menu entry opens the window \"$ABOUT\""
kt_about_window_checks "$A" "$ABOUT"
kt_no_owner_check "$A" "$ABOUT"
kt_picture_check "$A" "$ABOUT" about.bmp 0 0 381 226 info-about

# Moved away and closed, it opens at its place again; Esc and Enter both press its OK button.
for key in Escape Return; do
    xdotool windowmove "$A" 420 300
    kt_poll 5 kt_at_place "$A" 420 300 || kt_fail "$ABOUT: it can be moved" "still at $GX,$GY"
    kt_activate "$A"
    xdotool key "$key"
    if ! kt_poll 10 kt_no_window_titled "$ABOUT"; then
        kt_fail "$ABOUT: $key closes it" "still open 10 s later"
        kt_close_with_wm "$A"
        kt_poll 10 kt_no_window_titled "$ABOUT"
    else
        kt_pass "$ABOUT: $key closes it"
    fi
    A=$(kt_choose_entry "$ABOUT_X" "$ABOUT") || kt_die "$ABOUT: the menu entry opens it again" \
        "no such window within 10 s"
    kt_poll 5 kt_at_place "$A" 156 129
    kt_expect "$ABOUT: moved, closed with $key and opened again, it is back at 156,129" \
        "at $GX,$GY" kt_at_place "$A" 156 129
done

# ---------------------------------------------------------------------------------------------
echo "== the explanation window"
H=$(kt_choose_entry "$HELP_X" "$HELP") ||
    kt_die "the first menu entry opens the window \"$HELP\"" "no such window within 10 s"
kt_pass "the first menu entry opens the window \"$HELP\""
kt_geometry "$H"
kt_expect "$HELP: its client area is 358x237" "${GW}x${GH}" test "${GW}x${GH}" = 358x237
state=$(kt_prop "$H" _NET_WM_STATE)
kt_expect "$HELP: it has a taskbar button (no _NET_WM_STATE_SKIP_TASKBAR)" "state: $state" \
    eval '! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"'
kt_fixed_frame_checks "$H" "$HELP"
kt_no_owner_check "$H" "$HELP"
kt_picture_check "$H" "$HELP" help.bmp 8 8 344 184 info-help

# Chosen again while open, each entry brings its one window to the front.
for entry in "$HELP_X|$HELP|$H" "$ABOUT_X|$ABOUT|$A"; do
    IFS='|' read -r x title id <<<"$entry"
    kt_activate "$W"
    xdotool mousemove "$x" "$MENU_Y" click 1
    kt_poll 10 kt_active_is "$id"
    kt_expect "\"$title\" chosen again: the same one window comes to the front" \
        "active $(xdotool getactivewindow), windows titled so: $(kt_windows_titled "$title" | tr '\n' ' ')" \
        eval 'kt_active_is "$id" && [ "$(kt_windows_titled "$title")" = "$id" ]'
    kt_pointer_away
done

# ---------------------------------------------------------------------------------------------
echo "== closing"
kt_close_main_checks "$W" "$H" "$A"
kt_shot "$SHOT"
kt_keep "$SHOT" info-after-main-closed

kt_activate "$H"
kt_help_esc_space_checks "$H"
kt_expect "with the About window still open, the program runs on" "it ended" kt_alive "$KT_APP_PID"

kt_close_with_wm "$A"
kt_expect_exit_zero "closing the last window ends the program with status 0" "still running 15 s later"

kt_finish
