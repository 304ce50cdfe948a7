# Results of the packaging scripts: one PASS or FAIL line per check, then the closing count.
# Sourced by test_*.sh in this folder.

PK_PASSED=0
PK_FAILED=0

pk_pass() { PK_PASSED=$((PK_PASSED + 1)); echo "PASS: $1"; }
pk_fail() { PK_FAILED=$((PK_FAILED + 1)); echo "FAIL: $1${2:+ -- $2}"; }

# pk_expect NAME DETAIL COMMAND...: passes when COMMAND succeeds; DETAIL says what was seen.
pk_expect() {
    local name=$1 detail=$2
    shift 2
    if "$@"; then pk_pass "$name"; else pk_fail "$name" "$detail"; fi
}

# pk_installed_files APP_ID: what an install with prefix /usr puts there, one path a line,
# sorted as LC_ALL=C sort sorts.
pk_installed_files() {
    local id=$1 size
    echo usr/bin/kelmoran
    echo "usr/share/applications/$id.desktop"
    for size in 128 16 32 48 64; do echo "usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done
    echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo "usr/share/metainfo/$id.metainfo.xml"
}

# pk_difference EXPECTED ACTUAL: the lines missing from ACTUAL (<) and those it has beyond
# EXPECTED (>), on one line.
pk_difference() { diff <(echo "$1") <(echo "$2") | grep '^[<>]' | tr '\n' ' '; }

pk_finish() {
    echo "$PK_PASSED passed, $PK_FAILED failed"
    [ "$PK_FAILED" -eq 0 ] && [ "$PK_PASSED" -gt 0 ]
    exit $?
}
