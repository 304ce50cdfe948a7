#!/usr/bin/env bash
# Installs Kelmoran with prefix /usr into a temporary DESTDIR, as a distribution's package build
# does, and checks what lands there: exactly the expected files, a desktop entry and metainfo
# that the freedesktop validators accept, and a desktop entry that names the installed program
# and icon.
#
# usage: test_install.sh CMAKE BUILD_DIR APP_ID
set -uo pipefail
source "$(dirname "$0")/checks.sh"

cmake=$1 build=$2 id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
destdir="$root/destdir"

if ! DESTDIR="$destdir" "$cmake" --install "$build" --prefix /usr >"$root/install.log" 2>&1; then
    cat "$root/install.log"
    pk_fail "cmake --install" "see its output above"
    pk_finish
fi
pk_pass "cmake --install into DESTDIR with prefix /usr"

expected=$(pk_installed_files "$id")
installed=$(cd "$destdir" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
pk_expect "the installed files are exactly the expected ones" \
    "$(pk_difference "$expected" "$installed")" \
    [ "$installed" = "$expected" ]

desktop="$destdir/usr/share/applications/$id.desktop"
metainfo="$destdir/usr/share/metainfo/$id.metainfo.xml"

# Each validator's own words are shown, so that an info or a warning that passes is seen too.
validator() {
    local name=$1
    shift
    echo "      $name:"
    if "$@" >"$root/validator.log" 2>&1; then
        sed 's/^/        /' "$root/validator.log"
        pk_pass "$name accepts the installed files"
    else
        sed 's/^/        /' "$root/validator.log"
        pk_fail "$name accepts the installed files" "see its output above"
    fi
}
validator desktop-file-validate desktop-file-validate "$desktop"
validator "appstreamcli validate" appstreamcli validate --no-net --pedantic "$metainfo"
# The whole tree: the metainfo's file name matches its id, and the desktop entry it launches is
# there.
validator "appstreamcli validate-tree" appstreamcli validate-tree --no-net "$destdir/usr"

# What the desktop entry names is there too.
key() { sed -n "s/^$1=//p" "$desktop"; }
installed_program() { [ -f "$destdir/usr/bin/$1" ] && [ -x "$destdir/usr/bin/$1" ]; }
pk_expect "the desktop entry starts the installed program" "Exec=$(key Exec)" \
    installed_program "$(key Exec)"
pk_expect "the desktop entry's icon is the installed icon" "Icon=$(key Icon)" \
    test -f "$destdir/usr/share/icons/hicolor/scalable/apps/$(key Icon).svg"

pk_finish
