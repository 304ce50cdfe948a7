#!/usr/bin/env bash
# Checks the layers of the source tree at ROOT: the forms runtime's core and the forms' own code
# include no toolkit or Windows header, and the platform layer knows nothing of the forms.
# Prints each breach and exits 1 when there is one.
#
# usage: check_layers.sh ROOT
set -uo pipefail
root=${1:?root}
breaches=0

breach() {
    echo "BREACH: $1"
    breaches=$((breaches + 1))
}

# Headers of a toolkit or of Windows: Qt's (<QWidget>, <QtCore/...>, <Qt>), xcb's, X11's, and the
# Windows API's own.
toolkit_header='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/[^>"]*|xcb/[^>"]*|X11/[^>"]*|windows\.h|win[a-z]*\.h|commctrl\.h|shellapi\.h|shlwapi\.h)[>"]'

toolkit_free=("$root/demonstration" "$root/info_windows" "$root/common")
while IFS= read -r -d '' file; do
    toolkit_free+=("$file")
done < <(find "$root/forms" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

for place in "${toolkit_free[@]}"; do
    while IFS= read -r hit; do
        breach "toolkit header in ${hit#"$root"/}"
    done < <(grep -rnE --include='*.h' --include='*.cpp' "$toolkit_header" "$place")
done

while IFS= read -r hit; do
    breach "the platform layer includes the forms: ${hit#"$root"/}"
done < <(grep -rnE --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*"forms/' \
    "$root/platform")
if grep -nE 'kelmoran_forms|Qt6::' "$root/platform/CMakeLists.txt" >/dev/null; then
    breach "platform/CMakeLists.txt links the forms or Qt"
fi

[ "$breaches" -eq 0 ] || exit 1
echo "the layers hold"
