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

# choose_entry X TITLE: clicks the menu bar entry at X and waits for the window it opens; prints
# the window's id.
choose_entry() {
    kt_activate "$W"
    xdotool mousemove "$1" "$MENU_Y" click 1
    local id
    id=$(kt_wait_window "$2" 10)
    kt_pointer_away
    [ -n "$id" ] && echo "$id"
}

at_place() { kt_geometry "$1" && [ "$GX" -eq "$2" ] && [ "$GY" -eq "$3" ]; }

# fixed_frame_checks ID NAME: neither resizable nor to be maximised or minimised, no owner.
fixed_frame_checks() {
    local id=$1 name=$2 actions functions transient
    kt_geometry "$id"
    actions=$(kt_prop "$id" _NET_WM_ALLOWED_ACTIONS)
    kt_expect "$name: the window manager offers neither maximising nor resizing" "allowed: $actions" \
        eval '! grep -Eq "_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)\b" <<<"$actions"'
    kt_size_hints "$id"
    kt_expect "$name: its size hints fix the size (minimum = maximum = ${GW}x${GH})" \
        "minimum ${MINW:-none}x${MINH:-none}, maximum ${MAXW:-none}x${MAXH:-none}" \
        test "${MINW:-0}x${MINH:-0}" = "${GW}x${GH}" -a "${MAXW:-0}x${MAXH:-0}" = "${GW}x${GH}"
    functions=$(kt_mwm_functions "$id")
    kt_expect "$name: it asks for neither a minimise nor a maximise box (Motif functions)" \
        "functions ${functions:-all}" eval '[ -n "$functions" ] && (( !(functions & 0x18) ))'
    transient=$(kt_prop_raw "$id" WM_TRANSIENT_FOR)
    kt_expect "$name: it has no owner window (no WM_TRANSIENT_FOR)" "$transient" \
        eval 'grep -q "not found" <<<"$transient"'
}

# picture_check ID NAME ASSET X Y W H KEEP: the window shows the picture file at X Y of its
# client area; the screenshot is kept as KEEP.
picture_check() {
    local id=$1 name=$2 asset=$3 x=$4 y=$5 w=$6 h=$7 keep=$8 ref
    kt_wait_painted "$id" "$SHOT" || kt_fail "$name: paints and settles" "still changing after 10 s"
    kt_keep "$SHOT" "$keep"
    ref=$(kt_asset "$asset") || { kt_skip "$name: shows $asset" "not drawn yet"; return; }
    kt_geometry "$id"
    kt_expect_match "$name: shows $asset at $x,$y of its client area, uncovered" \
        "$SHOT" "$GX" "$GY" "$x $y $w $h $ref 1"
}

# ---------------------------------------------------------------------------------------------
echo "== the menu bar"
kt_start_program
W=$(kt_wait_window "$MAIN" 20) || kt_die "the main window appears" "no window titled $MAIN within 20 s"
kt_geometry "$W"
MENU=$((GH - 354))
MENU_Y=$((GY + MENU / 2))
kt_pointer_away
kt_wait_painted "$W" "$SHOT"
mapfile -t ENTRIES < <(kt_menu_entries "$W" "$SHOT" "$MENU")
kt_expect "the menu bar shows two entries" "text runs at x: ${ENTRIES[*]:-none}" \
    test "${#ENTRIES[@]}" -eq 2
[ "${#ENTRIES[@]}" -eq 2 ] || kt_finish
HELP_X=${ENTRIES[0]}
ABOUT_X=${ENTRIES[1]}

# ---------------------------------------------------------------------------------------------
echo "== the About window"
A=$(choose_entry "$ABOUT_X" "$ABOUT") ||
    kt_die "the second menu entry opens the window \"$ABOUT\"" "no such window within 10 s"
kt_pass "the second menu entry opens the window \"$ABOUT\""
kt_poll 5 at_place "$A" 156 129
kt_expect "$ABOUT: its client area opens at 156,129 on the screen" "at $GX,$GY" at_place "$A" 156 129
kt_expect "$ABOUT: its client area is 393x322" "${GW}x${GH}" test "${GW}x${GH}" = 393x322
state=$(kt_prop "$A" _NET_WM_STATE)
kt_expect "$ABOUT: it has no taskbar button (_NET_WM_STATE_SKIP_TASKBAR)" "state: ${state:-empty}" \
    eval 'grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"'
fixed_frame_checks "$A" "$ABOUT"
picture_check "$A" "$ABOUT" about.bmp 0 0 381 226 info-about

# Moved away and closed, it opens at its place again; Esc and Enter both press its OK button.
for key in Escape Return; do
    xdotool windowmove "$A" 420 300
    kt_poll 5 at_place "$A" 420 300 || kt_fail "$ABOUT: it can be moved" "still at $GX,$GY"
    kt_activate "$A"
    xdotool key "$key"
    if ! kt_poll 10 kt_no_window_titled "$ABOUT"; then
        kt_fail "$ABOUT: $key closes it" "still open 10 s later"
        kt_close_with_wm "$A"
        kt_poll 10 kt_no_window_titled "$ABOUT"
    else
        kt_pass "$ABOUT: $key closes it"
    fi
    A=$(choose_entry "$ABOUT_X" "$ABOUT") || kt_die "$ABOUT: the menu entry opens it again" \
        "no such window within 10 s"
    kt_poll 5 at_place "$A" 156 129
    kt_expect "$ABOUT: moved, closed with $key and opened again, it is back at 156,129" \
        "at $GX,$GY" at_place "$A" 156 129
done

# ---------------------------------------------------------------------------------------------
echo "== the explanation window"
H=$(choose_entry "$HELP_X" "$HELP") ||
    kt_die "the first menu entry opens the window \"$HELP\"" "no such window within 10 s"
kt_pass "the first menu entry opens the window \"$HELP\""
kt_geometry "$H"
kt_expect "$HELP: its client area is 358x237" "${GW}x${GH}" test "${GW}x${GH}" = 358x237
state=$(kt_prop "$H" _NET_WM_STATE)
kt_expect "$HELP: it has a taskbar button (no _NET_WM_STATE_SKIP_TASKBAR)" "state: $state" \
    eval '! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"'
fixed_frame_checks "$H" "$HELP"
picture_check "$H" "$HELP" help.bmp 8 8 344 184 info-help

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
kt_close_with_wm "$W"
kt_poll 10 kt_no_window_titled "$MAIN"
kt_expect "the main window closes with Alt+F4" "still open" kt_no_window_titled "$MAIN"
kt_expect "with the main window closed, the program and both other windows stay" \
    "program running: $(kt_alive "$KT_APP_PID" && echo yes || echo no), $HELP: $(kt_windows_titled "$HELP"), $ABOUT: $(kt_windows_titled "$ABOUT")" \
    eval 'kt_alive "$KT_APP_PID" && [ "$(kt_windows_titled "$HELP")" = "$H" ] && [ "$(kt_windows_titled "$ABOUT")" = "$A" ]'
kt_shot "$SHOT"
kt_keep "$SHOT" info-after-main-closed

# Esc does nothing in the explanation window (it has no cancel button). Holding Space down
# afterwards presses its focused button, which shows once the Esc has been dealt with.
kt_activate "$H"
kt_wait_painted "$H" "$SHOT"
kt_geometry "$H"
kt_crop "$SHOT" $((GX + 272)) $((GY + 208)) 81 25 "$KT_TMP/exit-up.png"
xdotool key Escape keydown space
if kt_wait_screen 5 "$SHOT" kt_regions_differ "$GX" "$GY" "272 208 81 25 $KT_TMP/exit-up.png 0"; then
    kt_expect "$HELP: Esc leaves it open" "closed" eval '[ "$(kt_windows_titled "$HELP")" = "$H" ]'
else
    kt_fail "$HELP: Esc leaves it open, Space then holds its button down" \
        "window: $(kt_windows_titled "$HELP"), button face unchanged"
fi
xdotool keyup space
if kt_poll 10 kt_no_window_titled "$HELP"; then
    kt_pass "$HELP: Space on its button closes it"
else
    kt_fail "$HELP: Space on its button closes it" "still open 10 s later"
    kt_close_with_wm "$H"
    kt_poll 10 kt_no_window_titled "$HELP"
fi
kt_expect "with the About window still open, the program runs on" "it ended" kt_alive "$KT_APP_PID"

kt_close_with_wm "$A"
if kt_wait_app_exit 15; then
    kt_expect "closing the last window ends the program with status 0" "status $KT_APP_STATUS" \
        test "$KT_APP_STATUS" -eq 0
else
    kt_fail "closing the last window ends the program with status 0" "still running 15 s later"
fi

kt_finish
