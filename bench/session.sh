# Sourced by the bench's scripts: starts a private X server with openbox through the desktop
# tests' helpers (stopped again when the script exits) and defines bench_in_session, which runs
# a command in the program's usual environment on that display, as the desktop tests run it,
# under a session bus of its own, as a desktop session has one (Qt asks it for the desktop's
# settings and accessibility at start-up). Needs $root, the project folder.
source "$root/tests/desktop/lib.sh"
KT_TMP=$(mktemp -d /tmp/kelmoran-bench.XXXXXX)
chmod 700 "$KT_TMP"
trap kt_cleanup EXIT
trap 'exit 130' INT TERM
kt_start_display >&2 || { echo "the X server and window manager did not start" >&2; exit 1; }
mkdir -p "$KT_TMP/runtime"
chmod 700 "$KT_TMP/runtime"

bench_in_session() {
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u DBUS_SESSION_BUS_ADDRESS \
        QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 XDG_RUNTIME_DIR="$KT_TMP/runtime" \
        dbus-run-session -- "$@"
}
