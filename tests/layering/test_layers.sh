#!/usr/bin/env bash
# The source tree keeps its layers; and the check sees a breach, planted in a copy of the tree.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:?source root}
status=0

if bash "$here/check_layers.sh" "$root"; then
    echo "PASS: the source tree keeps its layers"
else
    echo "FAIL: the source tree keeps its layers"
    status=1
fi

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
for folder in forms demonstration info_windows common platform; do
    cp -r "$root/$folder" "$copy/"
done
plant() { # plant FILE LINE: a copy of the tree with LINE added to FILE must be refused
    rm -rf "$copy.case" && cp -r "$copy" "$copy.case"
    printf '%s\n' "$2" >>"$copy.case/$1"
    if bash "$here/check_layers.sh" "$copy.case" >/dev/null; then
        echo "FAIL: a breach goes unseen: '$2' in $1"
        status=1
    else
        echo "PASS: a breach is seen: '$2' in $1"
    fi
    rm -rf "$copy.case"
}
plant forms/Form.h '#include <QWidget>'
plant demonstration/frmMain.cpp '#include <QtCore/QString>'
plant info_windows/frmAbout.h '#include <windows.h>'
plant common/WebSite.h '#include <xcb/xcb.h>'
plant platform/shell/Shell.h '#include "forms/Form.h"'
plant platform/CMakeLists.txt 'target_link_libraries(kelmoran_platform PUBLIC kelmoran_forms)'
exit $status
