#!/usr/bin/env bash
# Kelmoran.exe's main window under Wine, in a real X server under openbox: its title, size,
# place, fixed frame and icon; the two states that a mouse button held on the switch button
# shows, screen pixel by pixel against the picture files; a press elsewhere and the keyboard
# leaving the state alone; the link cursor over exactly the web-link label and each click on it
# reaching the host's xdg-open once; then, with no window manager, presses of a second button
# while a first is held; closing the window ends the program.
#
# usage: bash test_main_window.sh WINDOWS_BUILD_DIR X11_PROBE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
kw_init "$@"

CLIENT_W=565
CLIENT_H=354
ADDRESS=https://vorduna.example/
# In client pixels (x y w h): the switch button, the two picture pairs and the web-link label.
# The character pictures are 170 px wide and the label 169 px, but their rightmost 5 and 4
# columns lie beyond the client's right edge.
PUSH="16 312 145 25"
TRANSM="16 16 382 265"
MASYA="400 40 165 135"
LINK="400 327 165 25"
SHOT=$KT_TMP/shot.png

# Sets CX CY, the client area's top left on the screen, below the menu bar.
client_origin() { kt_geometry "$W" && CX=$GX CY=$((GY + MENU)); }
# at_client X Y: the screen point of a client point.
at_client() { echo $((CX + $1)) $((CY + $2)); }
press_point() { read -r px py pw ph <<<"$PUSH"; at_client $((px + pw / 2)) $((py + ph / 2)); }

# ---------------------------------------------------------------------------------------------
echo "== the window"
kw_start_program
W=$(kt_wait_window Kelmoran 30) || kt_die "the main window titled \"Kelmoran\" appears" \
    "no mapped window with exactly that title within 30 s"
kt_pass "the main window appears, titled exactly \"Kelmoran\""

kt_main_window_checks "$W" $CLIENT_W $CLIENT_H

kw_icon_check "$W" "the main window"

# ---------------------------------------------------------------------------------------------
echo "== state 0 on the screen"
kt_pointer_away
kt_wait_painted "$W" "$SHOT" || kt_fail "the main window paints and settles" "still changing after 10 s"
kt_keep "$SHOT" main-state0
client_origin
read -r tx ty tw th <<<"$TRANSM"
read -r mx my mw mh <<<"$MASYA"
kt_crop "$SHOT" $((CX + tx)) $((CY + ty)) "$tw" "$th" "$KT_TMP/state0-transm.png"
kt_crop "$SHOT" $((CX + mx)) $((CY + my)) "$mw" "$mh" "$KT_TMP/state0-masya.png"
STATE0=("$TRANSM $KT_TMP/state0-transm.png 0" "$MASYA $KT_TMP/state0-masya.png 0")
# The picture files, as far as they show: the character loses its rightmost columns.
PICTURES0=("$TRANSM $KT_SOURCE/assets/transm0.bmp 0"
           "$MASYA $(kt_crop_file "$KT_SOURCE/assets/masya0.bmp" 0 0 "$mw" "$mh") 0")
PICTURES1=("$TRANSM $KT_SOURCE/assets/transm1.bmp 0"
           "$MASYA $(kt_crop_file "$KT_SOURCE/assets/masya1.bmp" 0 0 "$mw" "$mh") 0")
kt_expect_match "state 0 shows transm0.bmp at 16,16 and masya0.bmp at 400,40 (visible part)" \
    "$SHOT" "$CX" "$CY" "${PICTURES0[@]}"

# ---------------------------------------------------------------------------------------------
echo "== a mouse button held on the switch button shows state 1"
# button | where it is released | its name
CASES=(
    "1|on the button|left button"
    "3|on the button|right button"
    "2|on the button|middle button"
    "1|off the window|left button"
    "3|off the window|right button"
)
for case in "${CASES[@]}"; do
    IFS='|' read -r button release label <<<"$case"
    client_origin
    kt_pointer_away
    # shellcheck disable=SC2046 # the point is two words
    xdotool mousemove $(press_point) mousedown "$button"
    # Both pictures are read from one screenshot each time.
    kt_wait_screen 5 "$SHOT" kt_regions_match "$CX" "$CY" "${PICTURES1[@]}"
    kt_expect_match "$label held on the switch button: state 1 shows transm1.bmp and masya1.bmp" \
        "$SHOT" "$CX" "$CY" "${PICTURES1[@]}"
    kt_keep "$SHOT" "main-state1-button$button-${release// /-}"
    if [ "$release" = "off the window" ]; then
        xdotool mousemove --sync 2 2
        kt_shot "$SHOT"
        kt_expect_match "$label moved off the window while held: state 1 lasts" \
            "$SHOT" "$CX" "$CY" "${PICTURES1[@]}"
    fi
    xdotool mouseup "$button"
    kt_wait_screen 5 "$SHOT" kt_regions_match "$CX" "$CY" "${STATE0[@]}"
    kt_expect_match "$label released $release: both pictures are exactly as in state 0 again" \
        "$SHOT" "$CX" "$CY" "${PICTURES0[@]}"
done

# ---------------------------------------------------------------------------------------------
echo "== the link cursor and a press that did not start on the switch button"
client_origin
kw_link_cursor_checks "the main window" "$CX" "$CY" "$LINK"

# A press on the white client area, released over the switch button: nothing changes. The
# link cursor over the label afterwards shows that the program has dealt with the release.
client_origin
# shellcheck disable=SC2046
xdotool mousemove $(at_client 300 300) mousedown 1 mousemove $(press_point) mouseup 1
# shellcheck disable=SC2046
xdotool mousemove $(at_client 300 300)
kt_poll 5 kw_not_link_cursor
# shellcheck disable=SC2046
xdotool mousemove $(at_client 420 337)
kt_poll 5 kw_is_link_cursor
kt_shot "$SHOT"
kt_expect_match "a press on the client area released over the switch button leaves state 0" \
    "$SHOT" "$CX" "$CY" "${PICTURES0[@]}"

# ---------------------------------------------------------------------------------------------
echo "== the web-link label"
client_origin
kw_link_click_checks "the main window" "$CX" "$CY" "$LINK" "$ADDRESS"
kt_expect "after the clicks the main window is still open, in state 0" "closed or changed" \
    eval 'kt_one_window_titled Kelmoran && kt_shot "$SHOT" && kt_regions_match "$SHOT" "$CX" "$CY" "${PICTURES0[@]}"'

# ---------------------------------------------------------------------------------------------
echo "== the keyboard leaves the state alone"
# The switch button is the one control that takes the focus, so Tab leaves the focus on it and
# Space presses its face; neither that, nor Enter or Esc, may change the state or close the
# window.
kt_activate "$W"
xdotool key Tab
kt_pointer_away
kt_wait_painted "$W" "$SHOT"
client_origin
read -r px py pw ph <<<"$PUSH"
kt_crop "$SHOT" $((CX + px)) $((CY + py)) "$pw" "$ph" "$KT_TMP/push-up.png"
xdotool keydown space
if kt_wait_screen 5 "$SHOT" kt_regions_differ "$CX" "$CY" "$PUSH $KT_TMP/push-up.png 0"; then
    kt_pass "after Tab the focus is still on the switch button: Space holds it down"
    kt_expect_match "Space held on the switch button: still state 0" "$SHOT" "$CX" "$CY" "${PICTURES0[@]}"
else
    kt_fail "after Tab the focus is still on the switch button: Space holds it down" \
        "the button's face did not change within 5 s"
fi
xdotool keyup space
kt_wait_screen 5 "$SHOT" kt_regions_match "$CX" "$CY" "$PUSH $KT_TMP/push-up.png 0"
kt_expect_match "Space released (the button's click): the button is up, still state 0" \
    "$SHOT" "$CX" "$CY" "$PUSH $KT_TMP/push-up.png 0" "${PICTURES0[@]}"
xdotool key Return Escape keydown space
kt_wait_screen 5 "$SHOT" kt_regions_differ "$CX" "$CY" "$PUSH $KT_TMP/push-up.png 0"
kt_expect "Enter and Esc close nothing: the window is open and the focus still on the switch button" \
    "windows: $(kt_windows_titled Kelmoran | wc -l), button face changed: $KT_DIFFS" \
    eval 'kt_one_window_titled Kelmoran && kt_regions_differ "$SHOT" "$CX" "$CY" "$PUSH $KT_TMP/push-up.png 0"'
kt_expect_match "Enter and Esc: still state 0" "$SHOT" "$CX" "$CY" "${PICTURES0[@]}"
xdotool keyup space

# ---------------------------------------------------------------------------------------------
echo "== the window keeps its size"
kt_keeps_size_checks "$W"

# ---------------------------------------------------------------------------------------------
echo "== a second button while the first is held, with no window manager"
# openbox's passive button grabs swallow some presses of a second button while a first is
# held, so the window manager goes first; the window stays where it is.
kill "$KT_WM_PID" 2>/dev/null
kt_reap "$KT_WM_PID" 100
wait "$KT_WM_PID" 2>/dev/null
KT_WM_PID=
kt_poll 5 kt_one_window_titled Kelmoran
client_origin
# Each event in turn, with the state it must leave: every press shows state 1, every release
# state 0, whichever buttons are still held.
SEQUENCE=("mousedown 1|1" "mousedown 3|1" "mouseup 3|0" "mousedown 2|1" "mouseup 1|0"
          "mousedown 3|1" "mouseup 2|0" "mouseup 3|0")
# shellcheck disable=SC2046
xdotool mousemove $(press_point)
for step in "${SEQUENCE[@]}"; do
    IFS='|' read -r event expected <<<"$step"
    # shellcheck disable=SC2086
    xdotool $event
    if [ "$expected" = 1 ]; then expected_pictures=("${PICTURES1[@]}"); else expected_pictures=("${PICTURES0[@]}"); fi
    kt_wait_screen 5 "$SHOT" kt_regions_match "$CX" "$CY" "${expected_pictures[@]}"
    kt_expect_match "${event/mouse/button }, in the sequence ${SEQUENCE[*]%%|*}: state $expected" \
        "$SHOT" "$CX" "$CY" "${expected_pictures[@]}"
done

# ---------------------------------------------------------------------------------------------
echo "== closing"
# With no window manager, Alt+F4 reaches the program itself, which closes its window as Windows
# does.
xdotool windowfocus --sync "$W" key alt+F4
kt_expect_exit_zero "closing the only window ends the program with status 0" "still running 15 s after Alt+F4"

kt_finish
