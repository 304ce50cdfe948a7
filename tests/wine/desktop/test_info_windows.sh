#!/usr/bin/env bash
# Kelmoran.exe's explanation and About windows under Wine, in a real X server under openbox,
# opened from the main window's menu bar by mouse and by Alt with the Cyrillic access keys: their
# sizes, places, taskbar presence, fixed frames and pictures; the About window back at its place
# after a move and a close; one window per entry however often it is chosen; Enter, Space and Esc
# in each; the About window's link; and the program running on until the last of its windows is
# closed.
#
# usage: bash test_info_windows.sh WINDOWS_BUILD_DIR X11_PROBE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
kw_init "$@"

MAIN=Kelmoran
HELP="Пояснения"
ABOUT="О программе"
ADDRESS=https://vorduna.example/
# The About window's web-link label in its client area, as far as the client shows it: 169 px
# wide, its rightmost 8 columns beyond the client's edge.
ABOUT_LINK="232 296 161 25"
SHOT=$KT_TMP/shot.png

# open_by_key KEYSYM TITLE: Alt with the Cyrillic letter on the main window; prints the id of
# the window that it opens.
open_by_key() {
    kt_activate "$W"
    kt_poll 5 kt_active_is "$W" || return 1
    xdotool key "alt+$1"
    local id
    id=$(kt_wait_window "$2" 10) && echo "$id"
}

# closes_with KEY ID TITLE: KEY in the active window ID closes it.
closes_with() {
    kt_activate "$2"
    kt_poll 5 kt_active_is "$2" || return 1
    xdotool key "$1"
    kt_poll 10 kt_no_window_titled "$3"
}

# A window that a check left open is closed through the window manager before the next step.
ensure_closed() {
    kt_no_window_titled "$2" && return 0
    kt_close_with_wm "$1"
    kt_poll 10 kt_no_window_titled "$2"
}

# ---------------------------------------------------------------------------------------------
echo "== the menu bar"
kw_start_program
W=$(kt_wait_window "$MAIN" 30) || kt_die "the main window appears" "no window titled $MAIN within 30 s"
kt_menu_bar_entries "$W"

# ---------------------------------------------------------------------------------------------
echo "== the About window"
A=$(kt_choose_entry "$ABOUT_X" "$ABOUT") ||
    kt_die "the second menu entry opens the window \"$ABOUT\"" "no such window within 10 s"
kt_pass "the second menu entry opens the window \"$ABOUT\""
kt_about_window_checks "$A" "$ABOUT"
kw_owner_check "$A" "$ABOUT"
kw_icon_check "$A" "$ABOUT"
kt_picture_check "$A" "$ABOUT" about.bmp 0 0 381 226 wine-info-about 0

kt_geometry "$A"
kw_link_cursor_checks "$ABOUT" "$GX" "$GY" "$ABOUT_LINK"
kw_link_click_checks "$ABOUT" "$GX" "$GY" "$ABOUT_LINK" "$ADDRESS"
kt_expect "$ABOUT: after the clicks it is still open" "closed" eval '[ "$(kt_windows_titled "$ABOUT")" = "$A" ]'
kt_pointer_away

# Moved away and closed, it opens at its place again; Esc, Enter and Space all press its OK
# button. It is opened again by Alt with the Cyrillic O, the access key's own road; the menu bar
# clicked again on the same entry soon after (a double click to the system) is the forms test's.
for key in Escape Return space; do
    xdotool windowmove "$A" 420 300
    kt_poll 5 kt_at_place "$A" 420 300 || kt_fail "$ABOUT: it can be moved" "still at $GX,$GY"
    if closes_with "$key" "$A" "$ABOUT"; then
        kt_pass "$ABOUT: $key closes it"
    else
        kt_fail "$ABOUT: $key closes it" "still open 10 s later"
        ensure_closed "$A" "$ABOUT"
    fi
    A=$(open_by_key Cyrillic_o "$ABOUT") || kt_die "$ABOUT: Alt+О on the main window opens it" \
        "no such window within 10 s"
    kt_pass "$ABOUT: Alt+О on the main window opens it"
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
kt_frame_extents "$H"
kt_expect "$HELP: the system placed it wholly on the screen" \
    "client ${GW}x${GH} at $GX,$GY, frame $FL,$FR,$FT,$FB" \
    eval '[ $((GX - FL)) -ge 0 ] && [ $((GY - FT)) -ge 0 ] && [ $((GX + GW + FR)) -le $KT_SCREEN_W ] && [ $((GY + GH + FB)) -le $KT_SCREEN_H ]'
echo "      $HELP placed with its client area at $GX,$GY"
state=$(kt_prop "$H" _NET_WM_STATE)
kt_expect "$HELP: it has a taskbar button (no _NET_WM_STATE_SKIP_TASKBAR)" "state: $state" \
    eval '! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"'
kt_fixed_frame_checks "$H" "$HELP"
kt_no_owner_check "$H" "$HELP"
kw_icon_check "$H" "$HELP"
kt_picture_check "$H" "$HELP" help.bmp 8 8 344 184 wine-info-help 0

# Esc leaves the explanation window open, Space and Enter close it; after each close it is opened
# again by Alt with the Cyrillic Pe.
kt_help_esc_space_checks "$H"
H=$(open_by_key Cyrillic_pe "$HELP") || kt_die "$HELP: Alt+П on the main window opens it" \
    "no such window within 10 s"
kt_pass "$HELP: Alt+П on the main window opens it"
if closes_with Return "$H" "$HELP"; then
    kt_pass "$HELP: Enter closes it"
else
    kt_fail "$HELP: Enter closes it" "still open 10 s later"
    ensure_closed "$H" "$HELP"
fi
H=$(open_by_key Cyrillic_pe "$HELP") || kt_die "$HELP: Alt+П on the main window opens it" \
    "no such window within 10 s"
kt_geometry "$H"
kt_expect "$HELP: opened again, its client area is 358x237" "${GW}x${GH}" test "${GW}x${GH}" = 358x237

# Chosen three times more while open, each entry leaves its one window, in front.
for entry in "$HELP_X|$HELP|$H" "$ABOUT_X|$ABOUT|$A"; do
    IFS='|' read -r x title id <<<"$entry"
    for _ in 1 2 3; do
        kt_activate "$W"
        kt_poll 5 kt_active_is "$W"
        xdotool mousemove "$x" "$MENU_Y" click 1
        kt_poll 10 kt_active_is "$id"
    done
    kt_expect "\"$title\" chosen three times while open: the same one window, in front" \
        "active $(xdotool getactivewindow), windows titled so: $(kt_windows_titled "$title" | tr '\n' ' ')" \
        eval 'kt_active_is "$id" && [ "$(kt_windows_titled "$title")" = "$id" ]'
    kt_pointer_away
done

# ---------------------------------------------------------------------------------------------
echo "== closing"
kt_close_main_checks "$W" "$H" "$A"
kt_shot "$SHOT"
kt_keep "$SHOT" wine-info-after-main-closed

kt_close_with_wm "$H"
kt_poll 10 kt_no_window_titled "$HELP"
kt_expect "$HELP closed with Alt+F4, the About window still open: the program runs on" \
    "$HELP: $(kt_windows_titled "$HELP"), program running: $(kt_alive "$KT_APP_PID" && echo yes || echo no)" \
    eval 'kt_no_window_titled "$HELP" && kt_alive "$KT_APP_PID"'

kt_close_with_wm "$A"
kt_expect_exit_zero "closing the last window ends the program with status 0" "still running 15 s later"

kt_finish
