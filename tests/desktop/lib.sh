# Shared helpers of the desktop tests: a private X server with a window manager, the program
# under test, window look-ups, screenshots and checks. Sourced by every test_*.sh, which calls
# kt_init "$@" first and kt_finish last.
#
# Every wait polls a condition against a deadline; nothing waits a fixed time alone.
# Every process started here is stopped by its id when the script exits.

# Window titles are Cyrillic: xdotool's title patterns and the shell's comparisons need a UTF-8
# locale, which a bare system or a CI run may not set. C.UTF-8 is always there.
export LC_ALL=C.UTF-8

KT_PASSED=0
KT_FAILED=0
KT_SKIPPED=0
KT_XVFB_PID=
KT_WM_PID=
KT_APP_PID=
# Other processes a test starts, stopped before the window manager and the X server.
KT_OTHER_PIDS=()
KT_TMP=
KT_SHOTS=
KT_BIN=
KT_SOURCE=
KT_SCREEN_W=1024
KT_SCREEN_H=768
IM_IMPORT=/usr/bin/import
IM_CONVERT=/usr/bin/convert
IM_COMPARE=/usr/bin/compare
IM_IDENTIFY=/usr/bin/identify

# ---------------------------------------------------------------------------------------------
# Results

kt_pass() { KT_PASSED=$((KT_PASSED + 1)); echo "PASS: $1"; }
kt_fail() { KT_FAILED=$((KT_FAILED + 1)); echo "FAIL: $1${2:+ -- $2}"; }
kt_skip() { KT_SKIPPED=$((KT_SKIPPED + 1)); echo "SKIP: $1${2:+ -- $2}"; }
# kt_expect NAME DETAIL COMMAND...: passes when COMMAND succeeds; DETAIL says what was measured.
kt_expect() {
    local name=$1 detail=$2
    shift 2
    if "$@"; then kt_pass "$name"; else kt_fail "$name" "$detail"; fi
}
kt_die() {
    kt_fail "$1" "$2"
    kt_finish
}

kt_finish() {
    if [ "$KT_FAILED" -gt 0 ] && [ -s "$KT_TMP/kelmoran.log" ]; then
        echo "---- the program's output:"
        cat "$KT_TMP/kelmoran.log"
        echo "----"
    fi
    [ "$KT_SKIPPED" -gt 0 ] && echo "($KT_SKIPPED skipped)"
    echo "$KT_PASSED passed, $KT_FAILED failed"
    [ "$KT_FAILED" -eq 0 ] && [ "$KT_PASSED" -gt 0 ]
    exit $?
}

# ---------------------------------------------------------------------------------------------
# Set-up and clean-up

kt_cleanup() {
    local pid
    for pid in "$KT_APP_PID" "${KT_OTHER_PIDS[@]}" "$KT_WM_PID" "$KT_XVFB_PID"; do
        [ -n "$pid" ] || continue
        if kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null
            kt_reap "$pid" 50 || { kill -KILL "$pid" 2>/dev/null; kt_reap "$pid" 50; }
        fi
        wait "$pid" 2>/dev/null
    done
    [ -n "$KT_TMP" ] && rm -rf "$KT_TMP"
}

# kt_reap PID TENTHS: waits up to TENTHS tenths of a second for PID (a child) to end.
kt_reap() {
    local i
    for ((i = 0; i < $2; i++)); do
        kt_alive "$1" || return 0
        sleep 0.1
    done
    return 1
}

# True while PID runs; a child that has ended but is not yet waited for (a zombie) counts as
# ended.
kt_alive() {
    local state
    [ -r "/proc/$1/stat" ] || return 1
    state=$(sed 's/^.*) \(.\).*$/\1/' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# kt_poll TIMEOUT_SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds or time is up.
kt_poll() {
    local deadline=$((SECONDS + $1))
    shift
    while true; do
        "$@" && return 0
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# kt_init BINARY: checks the tools, makes the work and screenshot directories, installs the
# clean-up trap and starts the X server with the window manager.
kt_init() {
    KT_BIN=$1
    KT_SOURCE=${KELMORAN_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
    if [ -z "$KT_BIN" ] || [ ! -x "$KT_BIN" ]; then
        echo "usage: bash $(basename "$0") PATH-TO-KELMORAN" >&2
        echo "0 passed, 1 failed"
        exit 1
    fi
    local tool
    for tool in Xvfb openbox xdotool xwininfo xprop "$IM_IMPORT" "$IM_CONVERT" "$IM_COMPARE" \
        "$IM_IDENTIFY"; do
        command -v "$tool" >/dev/null || { kt_fail "tool $tool is installed" "not found"; kt_finish; }
    done
    KT_SHOTS=${KELMORAN_BINARY_DIR:-$PWD}/desktop-screenshots
    mkdir -p "$KT_SHOTS"
    KT_TMP=$(mktemp -d /tmp/kelmoran-desktop.XXXXXX)
    chmod 700 "$KT_TMP"
    trap kt_cleanup EXIT
    trap 'exit 130' INT TERM
    kt_start_display || kt_die "X server and window manager start" "see $KT_TMP logs above"
}

kt_display_free() {
    [ ! -e "/tmp/.X11-unix/X$1" ] && [ ! -e "/tmp/.X$1-lock" ]
}

# Our server answers on display N: the display's lock file names our server's pid (a server that
# took the number just before ours would answer too).
kt_x_up() {
    kt_alive "$KT_XVFB_PID" && [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$KT_XVFB_PID" ] &&
        xprop -root -display ":$1" >/dev/null 2>&1
}

kt_x_up_or_gone() { kt_x_up "$1" || ! kt_alive "$KT_XVFB_PID"; }

kt_wm_managing() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}

kt_start_display() {
    local n
    for n in $(seq 90 140); do
        kt_display_free "$n" || continue
        Xvfb ":$n" -screen 0 "${KT_SCREEN_W}x${KT_SCREEN_H}x24" -nolisten tcp -noreset \
            >"$KT_TMP/xvfb.log" 2>&1 &
        KT_XVFB_PID=$!
        if kt_poll 10 kt_x_up_or_gone "$n" && kt_x_up "$n"; then
            export DISPLAY=":$n"
            break
        fi
        # Taken meanwhile by someone else, or failed: try the next number.
        kill "$KT_XVFB_PID" 2>/dev/null
        wait "$KT_XVFB_PID" 2>/dev/null
        KT_XVFB_PID=
    done
    if [ -z "$KT_XVFB_PID" ]; then
        cat "$KT_TMP/xvfb.log" >&2
        return 1
    fi
    echo "      X server on $DISPLAY (pid $KT_XVFB_PID)"
    local config=()
    [ -r /etc/xdg/openbox/rc.xml ] && config=(--config-file /etc/xdg/openbox/rc.xml)
    HOME=$KT_TMP XDG_CONFIG_HOME=$KT_TMP/config XDG_CACHE_HOME=$KT_TMP/cache \
        openbox --sm-disable "${config[@]}" >"$KT_TMP/openbox.log" 2>&1 &
    KT_WM_PID=$!
    if ! kt_poll 15 kt_wm_managing; then
        cat "$KT_TMP/openbox.log" >&2
        return 1
    fi
}

# kt_start_program [VARIABLE=VALUE...]: starts the program in its usual environment on the
# private display, with these variables set on top of it (VARIABLE= for one left empty).
kt_start_program() {
    mkdir -p "$KT_TMP/runtime"
    chmod 700 "$KT_TMP/runtime"
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
        QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 XDG_RUNTIME_DIR="$KT_TMP/runtime" "$@" \
        "$KT_BIN" >"$KT_TMP/kelmoran.log" 2>&1 &
    KT_APP_PID=$!
}

# kt_expect_exit_zero NAME DETAIL: the check that the program ends within 15 s with status 0;
# DETAIL says what happened when it runs on. Returns whether it ended.
kt_expect_exit_zero() {
    if kt_wait_app_exit 15; then
        kt_expect "$1" "status $KT_APP_STATUS" test "$KT_APP_STATUS" -eq 0
        return 0
    fi
    kt_fail "$1" "$2"
    return 1
}

# kt_wait_app_exit TIMEOUT: waits for the program to end; sets KT_APP_STATUS (empty if it runs
# on).
kt_app_ended() { ! kt_alive "$KT_APP_PID"; }

kt_wait_app_exit() {
    KT_APP_STATUS=
    if kt_poll "$1" kt_app_ended; then
        wait "$KT_APP_PID"
        KT_APP_STATUS=$?
        KT_APP_PID=
        return 0
    fi
    return 1
}

# ---------------------------------------------------------------------------------------------
# Windows

# Prints the ids of the mapped windows whose title is exactly TITLE.
kt_windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
    done
}

kt_one_window_titled() { [ "$(kt_windows_titled "$1" | wc -l)" -eq 1 ]; }

# kt_wait_window TITLE [TIMEOUT]: prints the id of the one mapped window with that title.
kt_wait_window() {
    kt_poll "${2:-15}" kt_one_window_titled "$1" || return 1
    kt_windows_titled "$1"
}

kt_no_window_titled() { [ -z "$(kt_windows_titled "$1")" ]; }

# kt_geometry ID: sets GX GY (client window's top left on the screen), GW GH (its size).
kt_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    GX=$(sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)/\1/p' <<<"$info")
    GY=$(sed -n 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)/\1/p' <<<"$info")
    GW=$(sed -n 's/^ *Width: *\([0-9]*\)/\1/p' <<<"$info")
    GH=$(sed -n 's/^ *Height: *\([0-9]*\)/\1/p' <<<"$info")
    [ -n "$GX" ] && [ -n "$GY" ] && [ -n "$GW" ] && [ -n "$GH" ]
}

# kt_frame_extents ID: sets FL FR FT FB from _NET_FRAME_EXTENTS.
kt_frame_extents() {
    local values
    values=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$values" ] || return 1
    IFS=, read -r FL FR FT FB <<<"$values"
}

# Prints the value part of a window property, or nothing when it is not set.
kt_prop() { xprop -id "$1" "$2" 2>/dev/null | grep -v 'not found' | sed -n 's/^[^=]*= *//p;s/^[^:]*: *//p' | head -n1; }
kt_prop_raw() { xprop -id "$1" "$2" 2>/dev/null; }

# kt_size_hints ID: sets MINW MINH MAXW MAXH from WM_NORMAL_HINTS (empty when absent).
kt_size_hints() {
    local hints
    hints=$(xprop -id "$1" WM_NORMAL_HINTS 2>/dev/null)
    read -r MINW MINH < <(sed -n 's/.*minimum size: *\([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
    read -r MAXW MAXH < <(sed -n 's/.*maximum size: *\([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
}

# kt_mwm_functions ID: prints the functions word of _MOTIF_WM_HINTS in decimal, or nothing when
# the window does not restrict its functions.
kt_mwm_functions() {
    local words flags functions
    words=$(kt_prop "$1" _MOTIF_WM_HINTS | tr -d ' ')
    IFS=, read -r flags functions _ <<<"$words"
    [ -n "$flags" ] && (( flags & 1 )) && echo $((functions))
}

kt_activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1; }

kt_active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# kt_close_with_wm ID: closes a window the way the user does with Alt+F4: the window manager
# sends it WM_DELETE_WINDOW.
kt_close_with_wm() {
    kt_activate "$1"
    kt_poll 5 kt_active_is "$1" || return 1
    xdotool key alt+F4
}

# Moves the pointer off every window, so no hover highlight or tooltip shows in a screenshot.
kt_pointer_away() { xdotool mousemove $((KT_SCREEN_W - 2)) $((KT_SCREEN_H - 2)); }

# ---------------------------------------------------------------------------------------------
# Screenshots and pictures

# kt_menu_entries ID SHOT MENU_HEIGHT [GAP]: prints the screen x of the middle of each entry of
# the window's menu bar, found in the screenshot SHOT: the dark text on the menu bar, in column
# runs split by gaps wider than GAP pixels (10, wider than a blank).
kt_menu_entries() {
    kt_geometry "$1" || return 1
    kt_crop "$2" "$GX" "$GY" "$GW" "$3" "$KT_TMP/menubar.png"
    "$IM_CONVERT" "$KT_TMP/menubar.png" -colorspace gray -threshold 50% -negate \
        -scale "${GW}x1!" -depth 8 txt:- 2>/dev/null |
        awk -F'[,:]' -v left="$GX" -v gap="${4:-10}" '
            NR > 1 && $0 !~ /#000000/ {
                if (start == "" || $1 - end > gap) {
                    if (start != "") print left + int((start + end) / 2)
                    start = $1
                }
                end = $1
            }
            END { if (start != "") print left + int((start + end) / 2) }'
}

# kt_shot FILE: the whole screen into FILE (PNG).
kt_shot() { "$IM_IMPORT" -silent -window root "$1" 2>/dev/null; }

# kt_keep FILE NAME: keeps a copy of a screenshot for people to look at.
kt_keep() { cp "$1" "$KT_SHOTS/$2.png"; }

# kt_crop SRC X Y W H DST
kt_crop() { "$IM_CONVERT" "$1" -crop "$4x$5+$2+$3" +repage "$6" 2>/dev/null; }

kt_size_of() { "$IM_IDENTIFY" -format '%wx%h' "$1" 2>/dev/null; }

# kt_diff A B [FUZZ]: prints how many pixels differ (beyond FUZZ percent); "size" when the
# sizes differ, "error" when a file cannot be read.
kt_diff() {
    local sa sb out
    sa=$(kt_size_of "$1") || { echo error; return; }
    sb=$(kt_size_of "$2") || { echo error; return; }
    [ -n "$sa" ] && [ -n "$sb" ] || { echo error; return; }
    [ "$sa" = "$sb" ] || { echo "size($sa vs $sb)"; return; }
    out=$("$IM_COMPARE" -metric AE -fuzz "${3:-0}%" "$1" "$2" null: 2>&1)
    awk -v v="$out" 'BEGIN { if (v ~ /^[0-9.e+]+$/) printf "%d\n", v + 0; else print "error" }'
}

# kt_crop_file SRC X Y W H: prints the path of a crop of an image file (a bitmap of the assets).
kt_crop_file() {
    local out="$KT_TMP/ref-$(basename "$1" .bmp)-$2-$3-$4x$5.png"
    [ -e "$out" ] || kt_crop "$1" "$2" "$3" "$4" "$5" "$out" || return 1
    echo "$out"
}

# kt_asset NAME: prints the path of an asset picture, or fails when it is not drawn yet.
kt_asset() {
    local path="$KT_SOURCE/assets/$1"
    [ -r "$path" ] && echo "$path"
}

# kt_regions_match SHOT WX WY SPEC...: compares regions of a screenshot, each SPEC being
# "X Y W H REFERENCE FUZZ" with X Y relative to the window's top left WX WY. Sets KT_DIFFS to
# the differing pixel counts, one per region; succeeds when all are 0.
kt_regions_match() {
    local shot=$1 wx=$2 wy=$3 spec x y w h ref fuzz crop d ok=0 i=0
    shift 3
    KT_DIFFS=
    for spec in "$@"; do
        read -r x y w h ref fuzz <<<"$spec"
        crop="$KT_TMP/crop-$i.png"
        i=$((i + 1))
        kt_crop "$shot" $((wx + x)) $((wy + y)) "$w" "$h" "$crop"
        d=$(kt_diff "$crop" "$ref" "$fuzz")
        KT_DIFFS="$KT_DIFFS $d"
        [ "$d" = 0 ] || ok=1
    done
    KT_DIFFS=${KT_DIFFS# }
    return $ok
}

# kt_regions_differ: like kt_regions_match, but succeeds when every region differs.
kt_regions_differ() {
    kt_regions_match "$@"
    local d
    for d in $KT_DIFFS; do
        [ "$d" = 0 ] && return 1
        [[ "$d" =~ ^[0-9]+$ ]] || return 1
    done
    return 0
}

# kt_expect_match NAME SHOT WX WY SPEC...: a check that the regions match; a failure tells how
# many pixels differ in each region, in the order given.
kt_expect_match() {
    local name=$1
    shift
    if kt_regions_match "$@"; then
        kt_pass "$name"
    else
        kt_fail "$name" "differing pixels per region: $KT_DIFFS"
    fi
}

# kt_wait_screen TIMEOUT SHOT PREDICATE ARGS...: takes screenshots into SHOT until
# "PREDICATE SHOT ARGS..." holds; the last screenshot stays in SHOT.
kt_wait_screen() {
    local timeout=$1
    shift
    kt_poll "$timeout" kt_shot_and "$@"
}

# kt_shot_and SHOT PREDICATE ARGS...: one screenshot into SHOT, then "PREDICATE SHOT ARGS...".
kt_shot_and() {
    local shot=$1 predicate=$2
    shift 2
    kt_shot "$shot" && "$predicate" "$shot" "$@"
}

# Two screenshots in a row are identical in the window's area: its painting has settled.
kt_window_settled() {
    local shot=$1 id=$2
    kt_geometry "$id" || return 1
    kt_crop "$shot" "$GX" "$GY" "$GW" "$GH" "$KT_TMP/settle-a.png" || return 1
    [ -e "$KT_TMP/settle-b.png" ] && [ "$(kt_diff "$KT_TMP/settle-a.png" "$KT_TMP/settle-b.png")" = 0 ]
    local same=$?
    mv "$KT_TMP/settle-a.png" "$KT_TMP/settle-b.png"
    return $same
}

# kt_wait_painted ID SHOT: waits until the window is on top, painted and unchanging.
kt_wait_painted() {
    rm -f "$KT_TMP/settle-b.png"
    kt_activate "$1"
    kt_wait_screen 10 "$2" kt_window_settled "$1"
}

# ---------------------------------------------------------------------------------------------
# The menu bar's windows

# kt_menu_bar_entries ID: finds the entries of the main window's menu bar on the screen (a
# screenshot into SHOT), with a check that there are two; sets MENU (the bar's height), MENU_Y
# (its middle row on the screen), HELP_X and ABOUT_X (the entries' middles).
kt_menu_bar_entries() {
    local entries
    kt_geometry "$1"
    MENU=$((GH - 354))
    MENU_Y=$((GY + MENU / 2))
    kt_pointer_away
    kt_wait_painted "$1" "$SHOT"
    mapfile -t entries < <(kt_menu_entries "$1" "$SHOT" "$MENU")
    kt_expect "the menu bar shows two entries" "text runs at x: ${entries[*]:-none}" \
        test "${#entries[@]}" -eq 2
    [ "${#entries[@]}" -eq 2 ] || kt_finish
    HELP_X=${entries[0]}
    ABOUT_X=${entries[1]}
}

# kt_choose_entry X TITLE: clicks the entry at screen X of the menu bar of window W, at height
# MENU_Y, and waits for the window it opens; prints the window's id.
kt_choose_entry() {
    kt_activate "$W"
    xdotool mousemove "$1" "$MENU_Y" click 1
    local id
    id=$(kt_wait_window "$2" 10)
    kt_pointer_away
    [ -n "$id" ] && echo "$id"
}

# kt_at_place ID X Y: the window's client area has its top left at X Y on the screen.
kt_at_place() { kt_geometry "$1" && [ "$GX" -eq "$2" ] && [ "$GY" -eq "$3" ]; }

# kt_fixed_size_checks ID PREFIX: the window manager offers neither maximising nor resizing,
# and the size hints fix the size; each check's name begins with PREFIX.
kt_fixed_size_checks() {
    local id=$1 prefix=$2 actions
    kt_geometry "$id"
    actions=$(kt_prop "$id" _NET_WM_ALLOWED_ACTIONS)
    kt_expect "${prefix}the window manager offers neither maximising nor resizing" "allowed: $actions" \
        eval '! grep -Eq "_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)\b" <<<"$actions"'
    kt_size_hints "$id"
    kt_expect "${prefix}its size hints fix the size (minimum = maximum = ${GW}x${GH})" \
        "minimum ${MINW:-none}x${MINH:-none}, maximum ${MAXW:-none}x${MAXH:-none}" \
        test "${MINW:-0}x${MINH:-0}" = "${GW}x${GH}" -a "${MAXW:-0}x${MAXH:-0}" = "${GW}x${GH}"
}

# kt_fixed_frame_checks ID NAME: neither resizable nor to be maximised or minimised.
kt_fixed_frame_checks() {
    local id=$1 name=$2 functions
    kt_fixed_size_checks "$id" "$name: "
    functions=$(kt_mwm_functions "$id")
    kt_expect "$name: it asks for neither a minimise nor a maximise box (Motif functions)" \
        "functions ${functions:-all}" eval '[ -n "$functions" ] && (( !(functions & 0x18) ))'
}

# kt_no_owner_check ID NAME: the window is a top-level window of its own (no WM_TRANSIENT_FOR).
kt_no_owner_check() {
    local id=$1 name=$2 transient
    transient=$(kt_prop_raw "$id" WM_TRANSIENT_FOR)
    kt_expect "$name: it has no owner window (no WM_TRANSIENT_FOR)" "$transient" \
        eval 'grep -q "not found" <<<"$transient"'
}

# kt_picture_check ID NAME ASSET X Y W H KEEP [FUZZ]: the window shows the picture file at X Y of
# its client area (colours within FUZZ percent, 1 unless given); the screenshot, taken into
# SHOT, is kept as KEEP.
kt_picture_check() {
    local id=$1 name=$2 asset=$3 x=$4 y=$5 w=$6 h=$7 keep=$8 fuzz=${9:-1} ref
    kt_wait_painted "$id" "$SHOT" || kt_fail "$name: paints and settles" "still changing after 10 s"
    kt_keep "$SHOT" "$keep"
    ref=$(kt_asset "$asset") || { kt_skip "$name: shows $asset" "not drawn yet"; return; }
    kt_geometry "$id"
    kt_expect_match "$name: shows $asset at $x,$y of its client area, uncovered" \
        "$SHOT" "$GX" "$GY" "$x $y $w $h $ref $fuzz"
}

# ---------------------------------------------------------------------------------------------
# The main window

kt_between() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }
kt_near() { local d=$(($1 - $2)); [ "${d#-}" -le "${3:-1}" ]; }

# kt_frame_centred ID: the window with its frame is centred on the screen, within a pixel; sets
# FX FY FW FH, the frame's place and size.
kt_frame_centred() {
    kt_geometry "$1" && kt_frame_extents "$1" || return 1
    FX=$((GX - FL)) FY=$((GY - FT)) FW=$((GW + FL + FR)) FH=$((GH + FT + FB))
    kt_near "$FX" $(((KT_SCREEN_W - FW) / 2)) && kt_near "$FY" $(((KT_SCREEN_H - FH) / 2))
}

# kt_main_window_checks ID CLIENT_W CLIENT_H: the main window's size (a menu bar above the client
# area), its place in the middle of the screen, its fixed size with a minimise box and no
# maximise box, its taskbar button and no owner. Sets MENU, the menu bar's height.
kt_main_window_checks() {
    local id=$1 client_w=$2 client_h=$3 functions state
    kt_geometry "$id"
    MENU=$((GH - client_h))
    kt_expect "the window is $client_w px wide" "width $GW" test "$GW" -eq "$client_w"
    kt_expect "its height is a menu bar plus $client_h client rows (menu bar $MENU px: 15..40)" \
        "window ${GW}x${GH}" kt_between "$MENU" 15 40
    kt_poll 5 kt_frame_centred "$id"
    kt_expect "the window with its frame is centred on the ${KT_SCREEN_W}x${KT_SCREEN_H} screen" \
        "frame ${FW}x${FH} at $FX,$FY; centred would be $(((KT_SCREEN_W - FW) / 2)),$(((KT_SCREEN_H - FH) / 2))" \
        kt_frame_centred "$id"
    kt_fixed_size_checks "$id" ""
    functions=$(kt_mwm_functions "$id")
    kt_expect "it asks for a minimise box and for no maximise box (Motif functions)" \
        "functions ${functions:-all}" eval '[ -n "$functions" ] && (( (functions & 0x08) && !(functions & 0x10) ))'
    state=$(kt_prop "$id" _NET_WM_STATE)
    kt_expect "it has a taskbar button (no _NET_WM_STATE_SKIP_TASKBAR)" "state: $state" \
        eval '! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"'
    kt_no_owner_check "$id" "the main window"
}

# kt_keeps_size_checks ID: a request to resize the window and a double click on its title bar
# leave its size. After each attempt a move of the window is the barrier: once the window
# manager has carried it out, it has dealt with the attempt before it.
kt_keeps_size_checks() {
    local id=$1 size0 state
    kt_geometry "$id"
    size0="${GW}x${GH}"
    xdotool windowsize "$id" 800 600
    xdotool windowmove "$id" 100 60
    kt_poll 5 kt_at_place "$id" 100 60
    kt_expect "a request to resize it to 800x600 leaves it ${size0}" \
        "now ${GW}x${GH} at $GX,$GY" eval 'kt_at_place "$id" 100 60 && [ "${GW}x${GH}" = "$size0" ]'
    kt_frame_extents "$id"
    kt_activate "$id"
    xdotool mousemove $((GX + GW / 2)) $((GY - FT / 2)) click --repeat 2 --delay 60 1
    kt_pointer_away
    xdotool windowmove "$id" 120 80
    kt_poll 5 kt_at_place "$id" 120 80
    state=$(kt_prop "$id" _NET_WM_STATE)
    kt_expect "a double click on its title bar does not maximise it" \
        "now ${GW}x${GH} at $GX,$GY, state: $state" \
        eval 'kt_at_place "$id" 120 80 && [ "${GW}x${GH}" = "$size0" ] && ! grep -q MAXIMIZED <<<"$state"'
}

# kt_about_window_checks ID NAME: the About window's client area at its designed place, 156,129
# on the screen, and of its size, 393x322; no taskbar button; a fixed frame.
kt_about_window_checks() {
    local id=$1 name=$2 state
    kt_poll 5 kt_at_place "$id" 156 129
    kt_expect "$name: its client area opens at 156,129 on the screen" "at $GX,$GY" kt_at_place "$id" 156 129
    kt_expect "$name: its client area is 393x322" "${GW}x${GH}" test "${GW}x${GH}" = 393x322
    state=$(kt_prop "$id" _NET_WM_STATE)
    kt_expect "$name: it has no taskbar button (_NET_WM_STATE_SKIP_TASKBAR)" "state: ${state:-empty}" \
        eval 'grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"'
    kt_fixed_frame_checks "$id" "$name"
}

# kt_close_main_checks MAIN_ID HELP_ID ABOUT_ID: Alt+F4 closes the main window, and the program
# runs on with the explanation and About windows (titled "Пояснения" and "О программе") open.
kt_close_main_checks() {
    local main=$1 help=$2 about=$3
    kt_close_with_wm "$main"
    kt_poll 10 kt_no_window_titled Kelmoran
    kt_expect "the main window closes with Alt+F4" "still open" kt_no_window_titled Kelmoran
    kt_expect "with the main window closed, the program and both other windows stay" \
        "program running: $(kt_alive "$KT_APP_PID" && echo yes || echo no), explanation: $(kt_windows_titled "Пояснения"), About: $(kt_windows_titled "О программе")" \
        eval 'kt_alive "$KT_APP_PID" && [ "$(kt_windows_titled "Пояснения")" = "$help" ] && [ "$(kt_windows_titled "О программе")" = "$about" ]'
}

# kt_help_esc_space_checks ID: in the active explanation window (titled "Пояснения"), Esc does
# nothing (it has no cancel button); holding Space down afterwards presses its focused button,
# which shows once the Esc has been dealt with, and the release closes the window. A window
# left open is closed with Alt+F4.
kt_help_esc_space_checks() {
    local id=$1 title="Пояснения" button="272 208 81 25"
    kt_wait_painted "$id" "$SHOT"
    kt_geometry "$id"
    kt_crop "$SHOT" $((GX + 272)) $((GY + 208)) 81 25 "$KT_TMP/exit-up.png"
    xdotool key Escape keydown space
    if kt_wait_screen 5 "$SHOT" kt_regions_differ "$GX" "$GY" "$button $KT_TMP/exit-up.png 0"; then
        kt_expect "$title: Esc leaves it open" "closed" eval '[ "$(kt_windows_titled "$title")" = "$id" ]'
    else
        kt_fail "$title: Esc leaves it open, Space then holds its button down" \
            "window: $(kt_windows_titled "$title"), button face unchanged"
    fi
    xdotool keyup space
    if kt_poll 10 kt_no_window_titled "$title"; then
        kt_pass "$title: Space on its button closes it"
    else
        kt_fail "$title: Space on its button closes it" "still open 10 s later"
        kt_close_with_wm "$id"
        kt_poll 10 kt_no_window_titled "$title"
    fi
}
