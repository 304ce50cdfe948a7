#!/usr/bin/env bash
# A check to run by hand: Kelmoran's first frame and that of the same main window written
# directly on Qt Widgets (the start-up peer) must be the same picture, pixel for pixel, or the
# start-up race between them is not a fair one. Starts a private X server with openbox (the
# desktop tests' helpers), runs each probe once as the benchmark does, under a session bus of
# its own, and compares the two read-backs. Exit status 0 when no pixel differs.
#
# usage: bench/same_first_frame.sh [BUILD FOLDER (build/default)]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$(cd "${1:-$root/build/default}" && pwd)/bench
for probe in kelmoran_probe peer_window_probe; do
    [ -x "$bench/$probe" ] || { echo "$bench/$probe is not built (target benchmarks)" >&2; exit 2; }
done

source "$root/bench/session.sh"

first_frame() {
    bench_in_session "$bench/$1" startup "$KT_TMP/$1.ppm" >"$KT_TMP/$1.out" &&
        grep -qx 'frame_saved=1' "$KT_TMP/$1.out"
}
first_frame kelmoran_probe || { echo "FAIL: Kelmoran's first frame was not read back"; exit 1; }
first_frame peer_window_probe || { echo "FAIL: the peer's first frame was not read back"; exit 1; }
sizes=$("$IM_IDENTIFY" -format '%wx%h ' "$KT_TMP/kelmoran_probe.ppm" "$KT_TMP/peer_window_probe.ppm")
read -r kelmoran_size peer_size <<<"$sizes"
if [ "$kelmoran_size" != "$peer_size" ]; then
    echo "FAIL: the windows differ in size: Kelmoran $kelmoran_size, the peer $peer_size"
    exit 1
fi
differing=$("$IM_COMPARE" -metric AE "$KT_TMP/kelmoran_probe.ppm" "$KT_TMP/peer_window_probe.ppm" \
    "$KT_TMP/difference.png" 2>&1)
if [ "$differing" = 0 ]; then
    echo "PASS: the first frames are the same, $kelmoran_size, 0 pixels differ"
    exit 0
fi
cp "$KT_TMP/kelmoran_probe.ppm" "$KT_TMP/peer_window_probe.ppm" "$KT_TMP/difference.png" /tmp/ 2>/dev/null
echo "FAIL: $differing pixels differ (the frames and their difference: /tmp/kelmoran_probe.ppm," \
    "/tmp/peer_window_probe.ppm, /tmp/difference.png)"
exit 1
