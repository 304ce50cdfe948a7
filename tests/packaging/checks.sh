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

pk_finish() {
    echo "$PK_PASSED passed, $PK_FAILED failed"
    [ "$PK_FAILED" -eq 0 ] && [ "$PK_PASSED" -gt 0 ]
    exit $?
}
