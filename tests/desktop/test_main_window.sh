#!/usr/bin/env bash
# The main window in a real X server under openbox: its title, size, place and fixed frame; the
# two states that a mouse button held on the switch button shows, screen pixel by pixel against
# the picture files; the keyboard leaving the state alone; closing it ends the program.
#
# usage: bash test_main_window.sh PATH-TO-KELMORAN
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
kt_init "$1"

CLIENT_W=565
CLIENT_H=354
# In client pixels (x y w h): the switch button and the two picture pairs. The character
# pictures are 170 px wide, but their rightmost 5 columns lie beyond the client's right edge.
PUSH="16 312 145 25"
TRANSM="16 16 382 265"
MASYA="400 40 165 135"
SHOT=$KT_TMP/shot.png

# ---------------------------------------------------------------------------------------------
echo "== the window"
kt_start_program
W=$(kt_wait_window Kelmoran 20) || kt_die "the main window titled \"Kelmoran\" appears" \
    "no mapped window with exactly that title within 20 s"
kt_pass "the main window appears, titled exactly \"Kelmoran\""

kt_main_window_checks "$W" $CLIENT_W $CLIENT_H

# ---------------------------------------------------------------------------------------------
echo "== state 0 on the screen"
kt_pointer_away
kt_wait_painted "$W" "$SHOT" || kt_fail "the main window paints and settles" "still changing after 10 s"
kt_keep "$SHOT" main-state0
kt_geometry "$W"
CX=$GX CY=$((GY + MENU))
kt_crop "$SHOT" "$GX" $((CY - 1)) "$GW" 1 "$KT_TMP/menu-last-row.png"
kt_crop "$SHOT" "$GX" "$CY" "$GW" 1 "$KT_TMP/client-first-row.png"
"$IM_CONVERT" -size "${GW}x1" xc:white "$KT_TMP/white-row.png"
kt_expect "the white client area begins right below the menu bar, at row $MENU" \
    "non-white pixels: last menu bar row $(kt_diff "$KT_TMP/menu-last-row.png" "$KT_TMP/white-row.png"), first client row $(kt_diff "$KT_TMP/client-first-row.png" "$KT_TMP/white-row.png")" \
    eval '[ "$(kt_diff "$KT_TMP/client-first-row.png" "$KT_TMP/white-row.png")" = 0 ] && [ "$(kt_diff "$KT_TMP/menu-last-row.png" "$KT_TMP/white-row.png")" != 0 ]'

read -r tx ty tw th <<<"$TRANSM"
read -r mx my mw mh <<<"$MASYA"
kt_crop "$SHOT" $((CX + tx)) $((CY + ty)) "$tw" "$th" "$KT_TMP/state0-transm.png"
kt_crop "$SHOT" $((CX + mx)) $((CY + my)) "$mw" "$mh" "$KT_TMP/state0-masya.png"
STATE0=("$TRANSM $KT_TMP/state0-transm.png 0" "$MASYA $KT_TMP/state0-masya.png 0")

# The picture files, as far as they show: the character loses its rightmost columns. A file not
# drawn yet is left out of the comparisons; with none drawn the program has no pictures to show.
PICTURES0=()
PICTURES1=()
pictures=0
for name in transm0 transm1 masya0 masya1; do
    if ! path=$(kt_asset "$name.bmp"); then
        kt_skip "comparison with $name.bmp" "not drawn yet"
        continue
    fi
    pictures=1
    case $name in
    transm?) spec="$TRANSM $path 1" ;;
    masya?) spec="$MASYA $(kt_crop_file "$path" 0 0 "$mw" "$mh") 1" ;;
    esac
    case $name in
    *0) PICTURES0+=("$spec") ;;
    *1) PICTURES1+=("$spec") ;;
    esac
done
if [ ${#PICTURES0[@]} -gt 0 ]; then
    kt_expect_match "state 0 shows transm0.bmp at 16,16 and masya0.bmp at 400,40 (visible part)" \
        "$SHOT" "$CX" "$CY" "${PICTURES0[@]}"
fi

# ---------------------------------------------------------------------------------------------
echo "== a mouse button held on the switch button shows state 1"
# button | where it is released | its name
CASES=(
    "3|on the button|right button"
    "1|on the button|left button"
    "2|on the button|middle button"
    "1|off the window|left button"
)
for case in "${CASES[@]}"; do
    IFS='|' read -r button release label <<<"$case"
    kt_geometry "$W"
    CX=$GX CY=$((GY + MENU))
    read -r px py pw ph <<<"$PUSH"
    kt_pointer_away
    xdotool mousemove $((CX + px + pw / 2)) $((CY + py + ph / 2)) mousedown "$button"
    if [ $pictures = 1 ]; then
        if kt_wait_screen 5 "$SHOT" kt_regions_differ "$CX" "$CY" "${STATE0[@]}"; then
            kt_pass "$label pressed on the switch button: the circuit and the character both change (pixels changed: $KT_DIFFS)"
        else
            kt_fail "$label pressed on the switch button: the circuit and the character both change" \
                "pixels changed from state 0 after 5 s: circuit, character: $KT_DIFFS"
        fi
        if [ ${#PICTURES1[@]} -gt 0 ]; then
            kt_wait_screen 5 "$SHOT" kt_regions_match "$CX" "$CY" "${PICTURES1[@]}"
            kt_expect_match "$label pressed: state 1 shows transm1.bmp and masya1.bmp" \
                "$SHOT" "$CX" "$CY" "${PICTURES1[@]}"
        fi
    else
        kt_shot "$SHOT"
        kt_skip "$label pressed: state 1 on the screen" "no pictures drawn yet"
    fi
    kt_keep "$SHOT" "main-state1-button$button-${release// /-}"
    if [ "$release" = "off the window" ]; then
        kt_crop "$SHOT" $((CX + tx)) $((CY + ty)) "$tw" "$th" "$KT_TMP/held-transm.png"
        kt_crop "$SHOT" $((CX + mx)) $((CY + my)) "$mw" "$mh" "$KT_TMP/held-masya.png"
        xdotool mousemove --sync 2 2
        kt_shot "$SHOT"
        kt_keep "$SHOT" main-state1-held-off-window
        kt_expect_match "$label moved off the window while held: state 1 lasts" \
            "$SHOT" "$CX" "$CY" "$TRANSM $KT_TMP/held-transm.png 0" "$MASYA $KT_TMP/held-masya.png 0"
    fi
    xdotool mouseup "$button"
    kt_wait_screen 5 "$SHOT" kt_regions_match "$CX" "$CY" "${STATE0[@]}"
    kt_expect_match "$label released $release: both pictures are exactly as in state 0 again" \
        "$SHOT" "$CX" "$CY" "${STATE0[@]}"
done

# ---------------------------------------------------------------------------------------------
echo "== the keyboard leaves the state alone"
# The switch button is the one control that takes the focus, so Tab leaves the focus on it and
# Space presses its face; neither that nor the click of the release may change the state.
kt_activate "$W"
xdotool key Tab
kt_pointer_away
kt_wait_painted "$W" "$SHOT"
kt_geometry "$W"
CX=$GX CY=$((GY + MENU))
read -r px py pw ph <<<"$PUSH"
kt_crop "$SHOT" $((CX + px)) $((CY + py)) "$pw" "$ph" "$KT_TMP/push-up.png"
xdotool keydown space
if kt_wait_screen 5 "$SHOT" kt_regions_differ "$CX" "$CY" "$PUSH $KT_TMP/push-up.png 0"; then
    kt_pass "after Tab the focus is still on the switch button: Space holds it down"
    kt_keep "$SHOT" main-space-held
    kt_expect_match "Space held on the switch button: still state 0" \
        "$SHOT" "$CX" "$CY" "${STATE0[@]}"
else
    kt_fail "after Tab the focus is still on the switch button: Space holds it down" \
        "the button's face did not change within 5 s"
fi
xdotool keyup space
if kt_wait_screen 5 "$SHOT" kt_regions_match "$CX" "$CY" "$PUSH $KT_TMP/push-up.png 0"; then
    kt_expect_match "Space released (the button's click): still state 0" \
        "$SHOT" "$CX" "$CY" "${STATE0[@]}"
else
    kt_fail "Space released: the switch button comes up again" "its face still differs after 5 s"
fi

# ---------------------------------------------------------------------------------------------
echo "== the window keeps its size"
kt_keeps_size_checks "$W"
kt_wait_painted "$W" "$SHOT"
kt_keep "$SHOT" main-after-resize-attempts

# ---------------------------------------------------------------------------------------------
echo "== closing"
kt_close_with_wm "$W"
kt_expect_exit_zero "closing the only window ends the program with status 0" "still running 15 s after Alt+F4"

kt_finish
