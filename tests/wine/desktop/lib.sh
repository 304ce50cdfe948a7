# Helpers of the desktop tests of Kelmoran.exe under Wine, on top of the Linux desktop tests'
# helpers (tests/desktop/lib.sh): the same private X server with openbox, window look-ups,
# screenshots and checks, and here a Wine prefix of the test's own with a Russian system, the
# keyboard layouts us and ru on the display, and a stand-in for the host's xdg-open.
# Sourced by every test_*.sh here, which calls kw_init "$@" first and kt_finish last.
#
# Wine's processes get the Russian locale (prefix.sh); the test's own tools keep the UTF-8 locale
# that tests/desktop/lib.sh sets.
source "$(dirname "${BASH_SOURCE[0]}")/../../desktop/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/prefix.sh"

KW_WINDOWS_BUILD=
KW_PROBE=
KW_RECORD=

kw_cleanup() {
    # Every process of this prefix (the program, and a browser hand-off still running), before
    # the display goes; then the display, the window manager and the work folder.
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null
        timeout 20 wineserver -w 2>/dev/null
    fi
    kt_cleanup
}

# kw_init WINDOWS_BUILD_DIR X11_PROBE: checks the tools and the programs, starts the X server with
# openbox and the keyboard layouts, writes the locale, makes the prefix, and checks in it that
# Wine runs a Russian system with the raster MS Sans Serif.
kw_init() {
    KW_WINDOWS_BUILD=$1
    KW_PROBE=$2
    KT_BIN=$KW_WINDOWS_BUILD/app/Kelmoran.exe
    KT_SOURCE=${KELMORAN_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)}
    local tool
    for tool in wine wineboot wineserver localedef setxkbmap Xvfb openbox xdotool xwininfo xprop \
        "$IM_IMPORT" "$IM_CONVERT" "$IM_COMPARE" "$IM_IDENTIFY"; do
        command -v "$tool" >/dev/null || { kt_fail "tool $tool is installed" "not found"; kt_finish; }
    done
    local file
    for file in "$KT_BIN" "$KW_WINDOWS_BUILD/tests/wine/windows/kelmoran-wine-tests.exe"; do
        [ -f "$file" ] || { kt_fail "$file is built" "missing (run.sh build)"; kt_finish; }
    done
    [ -x "$KW_PROBE" ] || { kt_fail "the X11 probe is built" "missing: $KW_PROBE"; kt_finish; }
    KT_SHOTS=${KELMORAN_BINARY_DIR:-$PWD}/wine-desktop-screenshots
    mkdir -p "$KT_SHOTS"
    KT_TMP=$(mktemp -d /tmp/kelmoran-wine-desktop.XXXXXX)
    chmod 700 "$KT_TMP"
    trap kw_cleanup EXIT
    trap 'exit 130' INT TERM

    kt_start_display || kt_die "X server and window manager start" "see the logs above"
    # Two layouts, Latin first: xdotool types a Cyrillic letter in the second group.
    setxkbmap -layout us,ru || kt_die "the keyboard layouts us and ru are set" "setxkbmap failed"

    # The host's xdg-open, which Wine's shell reaches for a web address (through winebrowser),
    # is a stand-in that records each start: its argument count and its first argument.
    mkdir -p "$KT_TMP/bin"
    KW_RECORD=$KT_TMP/xdg-open.record
    : >"$KW_RECORD"
    # shellcheck disable=SC2016 # "$#" and "$1" belong to the stand-in, not to this script
    printf '#!/bin/sh\nprintf "%%s|%%s\\n" "$#" "$1" >> "%s"\n' "$KW_RECORD" >"$KT_TMP/bin/xdg-open"
    chmod +x "$KT_TMP/bin/xdg-open"
    export PATH="$KT_TMP/bin:$PATH"

    kw_prepare_wine "$KT_TMP" || kt_die "the ru_RU.UTF-8 locale is written" "localedef failed"
    local output
    output=$(kw_wine timeout 60 wine "$KW_WINDOWS_BUILD/tests/wine/windows/kelmoran-wine-tests.exe" \
        environment 2>&1)
    if grep -Eq '^[1-9][0-9]* passed, 0 failed' <<<"$output"; then
        kt_pass "Wine runs a Russian system: code page 1251, the raster MS Sans Serif, Cyrillic"
    else
        echo "$output"
        kt_die "Wine runs a Russian system: code page 1251, the raster MS Sans Serif, Cyrillic" \
            "the environment checks failed"
    fi
}

# Starts Kelmoran.exe in the prefix; KT_APP_PID is its process (wine's exit status is the
# program's).
kw_start_program() {
    (cd "$KT_TMP" && exec env LOCPATH="$KW_LOCALE" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 \
        wine "$KT_BIN" >"$KT_TMP/kelmoran.log" 2>&1) &
    KT_APP_PID=$!
}

# The number of xdg-open starts recorded so far, and whether they all asked for ADDRESS alone.
kw_launches() { wc -l <"$KW_RECORD"; }
kw_launches_were() {
    [ "$(kw_launches)" -eq "$1" ] && ! grep -qvxF "1|$2" "$KW_RECORD"
}

# True while a process of this prefix other than the program runs (winebrowser, or xdg-open
# that it started): a browser hand-off still under way.
kw_handoff_running() {
    local pid
    for pid in $(pgrep -f 'winebrowser|xdg-open' 2>/dev/null); do
        [ "$pid" = "$KT_APP_PID" ] && continue
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            return 0
    done
    return 1
}
kw_no_handoff() { ! kw_handoff_running; }

# kw_cursor FILE: the cursor shown now, in x11_probe's form.
kw_cursor() { "$KW_PROBE" cursor >"$1"; }

# kw_cursor_reference FILE: the link cursor file in the same form: its size and its hot spot from
# its directory entry, and its pixels as ImageMagick decodes them (fully transparent as
# #00000000).
kw_cursor_reference() {
    local cur=$KT_SOURCE/assets/link.cur hot
    hot=$(od -An -tu2 -j10 -N4 "$cur" | awk '{ print $1, $2 }')
    {
        echo "$("$IM_IDENTIFY" -format '%w %h' "$cur") $hot"
        kw_pixels "$cur"
    } >"$1"
}

# kw_pixels IMAGE: one "#RRGGBBAA" line per pixel, row by row, fully transparent as #00000000.
kw_pixels() {
    "$IM_CONVERT" "$1" -alpha on -depth 8 txt:- 2>/dev/null |
        awk 'NR > 1 { c = $3; if (substr(c, 8, 2) == "00") c = "#00000000"; print toupper(c) }'
}

kw_is_link_cursor() { kw_cursor "$KT_TMP/cursor.txt" && cmp -s "$KT_TMP/cursor.txt" "$KT_TMP/link-cursor.txt"; }
kw_not_link_cursor() { kw_cursor "$KT_TMP/cursor.txt" && ! cmp -s "$KT_TMP/cursor.txt" "$KT_TMP/link-cursor.txt"; }

# kw_link_cursor_checks NAME CX CY "X Y W H": the link cursor shows over the label's rectangle
# (X Y W H in the client area at CX CY on the screen, as far as the client shows it) and not
# beside it: its edges and a corner beside the text, each after a point just outside, so that
# every check needs a change of cursor.
kw_link_cursor_checks() {
    local name=$1 cx=$2 cy=$3 lx ly lw lh point outside inside edge ox oy ix iy
    read -r lx ly lw lh <<<"$4"
    kw_cursor_reference "$KT_TMP/link-cursor.txt"
    local points=(
        "$((lx - 1)) $((ly + lh / 2))|$lx $((ly + lh / 2))|left edge"
        "$((lx + lw / 2)) $((ly - 1))|$((lx + lw / 2)) $ly|top edge"
        "$((lx + lw / 2)) $((ly + lh))|$((lx + lw / 2)) $((ly + lh - 1))|bottom edge"
        "$((lx - 1)) $((ly - 1))|$((lx + lw - 1)) $((ly + lh - 1))|bottom right corner, beside the text"
    )
    for point in "${points[@]}"; do
        IFS='|' read -r outside inside edge <<<"$point"
        read -r ox oy <<<"$outside"
        read -r ix iy <<<"$inside"
        xdotool mousemove $((cx + ox)) $((cy + oy))
        kt_poll 5 kw_not_link_cursor
        kt_expect "$name: no link cursor just outside the label's $edge (client $ox,$oy)" \
            "the link cursor shows there" kw_not_link_cursor
        xdotool mousemove $((cx + ix)) $((cy + iy))
        kt_poll 5 kw_is_link_cursor
        kt_expect "$name: the link cursor just inside the label's $edge (client $ix,$iy): link.cur's image and hot spot 12,1" \
            "shown: $(head -n1 "$KT_TMP/cursor.txt") (size, hot spot), $(sort -u "$KT_TMP/cursor.txt" | grep -c '^#') colours, differing pixels $(diff "$KT_TMP/cursor.txt" "$KT_TMP/link-cursor.txt" | grep -c '^<')" \
            kw_is_link_cursor
    done
}

# kw_link_click_checks NAME CX CY "X Y W H" ADDRESS: two clicks on the label each hand ADDRESS
# to the host's xdg-open once. Once a start is recorded and no hand-off of this prefix is still
# under way, the count is final. The clicks are 60 px apart, so that Windows never takes two
# for a double click.
kw_link_click_checks() {
    local name=$1 cx=$2 cy=$3 address=$5 lx ly lw lh before clicks
    read -r lx ly lw lh <<<"$4"
    before=$(kw_launches)
    for clicks in 1 2; do
        xdotool mousemove $((cx + lx + 60 * clicks - 40)) $((cy + ly + lh / 2)) click 1
        kt_poll 20 eval '[ "$(kw_launches)" -ge $((before + clicks)) ]'
        kt_poll 20 kw_no_handoff
        kt_expect "$name: click $clicks on the label: the host's xdg-open has run once more for each click, with the one argument $address" \
            "recorded: $(tr '\n' ' ' <"$KW_RECORD")" kw_launches_were $((before + clicks)) "$address"
    done
}

# kw_owner_check ID NAME: the window belongs to no other window of the program that a user
# sees. Wine makes an owned window transient for its owner, and the runtime gives the About
# window a hidden owner (never mapped) so that Wine leaves it off the taskbar; WM_TRANSIENT_FOR
# may name that window, but not the main window W nor any mapped one.
kw_owner_check() {
    local id=$1 name=$2 owner
    owner=$(kt_prop_raw "$id" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    kt_expect "$name: it is owned by no window that shows (WM_TRANSIENT_FOR none, or an unmapped window)" \
        "WM_TRANSIENT_FOR $owner: $(xwininfo -id "${owner:-0}" 2>/dev/null | grep 'Map State')" \
        eval '[ -z "$owner" ] || { [ $((owner)) -ne $((W)) ] && xwininfo -id "$owner" 2>/dev/null | grep -q "Map State: IsUnMapped"; }'
}

# kw_icon_check ID NAME: the window's icons, as the window manager reads them (_NET_WM_ICON), are
# the application icon's two images, 32 x 32 and 16 x 16, pixel for pixel.
kw_icon_check() {
    local id=$1 name=$2
    "$KW_PROBE" icon "$id" >"$KT_TMP/icon.txt" 2>"$KT_TMP/icon.err"
    {
        echo "32 32 0 0"
        kw_pixels "$KT_SOURCE/assets/kelmoran.ico[1]"
        echo "16 16 0 0"
        kw_pixels "$KT_SOURCE/assets/kelmoran.ico[0]"
    } >"$KT_TMP/icon-reference.txt"
    kt_expect "$name: its icon (_NET_WM_ICON) is kelmoran.ico's 32 x 32 and 16 x 16 images, pixel for pixel" \
        "images: $(grep ' 0 0$' "$KT_TMP/icon.txt" | tr '\n' ' '), differing lines $(diff "$KT_TMP/icon.txt" "$KT_TMP/icon-reference.txt" | grep -c '^<') $(cat "$KT_TMP/icon.err")" \
        cmp -s "$KT_TMP/icon.txt" "$KT_TMP/icon-reference.txt"
}
