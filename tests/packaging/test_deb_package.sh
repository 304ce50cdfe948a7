#!/usr/bin/env bash
# Builds Kelmoran's Debian package with CPack, as the README's package command does, and reads
# it back with dpkg-deb: its name and control fields; exactly the installed files plus Debian's
# copyright file and changelog, owned by root with Debian's modes; a dependency on the package of
# every library the packaged program loads, as dpkg-shlibdeps computes them, and on the font and
# xdg-utils; a program without a library search path; and a lintian run without errors.
#
# usage: test_deb_package.sh CPACK BUILD_DIR VERSION APP_ID
set -uo pipefail
source "$(dirname "$0")/checks.sh"

cpack=$1 build=$2 version=$3 id=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
architecture=$(dpkg --print-architecture)
deb="$root/out/kelmoran_${version}_$architecture.deb"

if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$root/out" >"$root/cpack.log" 2>&1; then
    cat "$root/cpack.log"
    pk_fail "cpack builds the package" "see its output above"
    pk_finish
fi
pk_expect "cpack leaves $(basename "$deb")" "$(ls "$root/out")" test -f "$deb"
[ -f "$deb" ] || pk_finish
dpkg-deb --extract "$deb" "$root/tree"

field() { dpkg-deb --field "$deb" "$1"; }
while read -r name expected; do
    pk_expect "control field $name is $expected" "$name: $(field "$name")" \
        [ "$(field "$name")" = "$expected" ]
done <<EOF
Package kelmoran
Version $version
Architecture $architecture
Section education
EOF
pk_expect "the maintainer is a name and an address under the domain example" \
    "Maintainer: $(field Maintainer)" grep -qE '^[^<>]+ <[^@<>]+@([^@<>]+\.)?example>$' \
    <(field Maintainer)
# The first line is the summary; an extended description follows on indented lines.
described() {
    awk 'NR == 1 && /^[^ ]/ { summary = 1 } NR > 1 && !/^ [^ ]/ { odd = 1 }
         END { exit !(summary && NR > 1 && !odd) }'
}
pk_expect "the description has a summary and an extended description" \
    "Description: $(field Description)" described < <(field Description)

# Every entry: owner, mode and name; only directories and the program are executable.
entries=$(dpkg-deb --contents "$deb" | awk '{ print $2, $1, $6 }' | sed 's| \./| |')
expected=$(printf '%s\n' "$(pk_installed_files "$id")" usr/share/doc/kelmoran/changelog.gz \
    usr/share/doc/kelmoran/copyright | LC_ALL=C sort)
files=$(awk '$2 !~ /^d/ { print $3 }' <<<"$entries" | LC_ALL=C sort)
pk_expect "the package holds exactly the installed files and Debian's two documents" \
    "$(pk_difference "$expected" "$files")" [ "$files" = "$expected" ]
odd=$(awk '{ want = "-rw-r--r--" }
           $3 == "usr/bin/kelmoran" { want = "-rwxr-xr-x" }
           $2 ~ /^d/ { want = "drwxr-xr-x" }
           $1 != "root/root" || $2 != want' <<<"$entries")
pk_expect "every entry is owned by root, directories and the program 0755, files 0644" \
    "$(tr '\n' ' ' <<<"$odd")" [ -z "$odd" ]

changelog_version=$(zcat "$root/tree/usr/share/doc/kelmoran/changelog.gz" |
    sed -n '1s/^kelmoran (\([^)]*\)).*/\1/p')
pk_expect "the changelog's latest entry is this version" "latest entry: $changelog_version" \
    [ "$changelog_version" = "$version" ]

program="$root/tree/usr/bin/kelmoran"
search_path=$(readelf --dynamic "$program" | grep -E '\((RPATH|RUNPATH)\)')
pk_expect "the packaged program carries no RPATH or RUNPATH" "$search_path" [ -z "$search_path" ]

# The dependencies, one package name a line, alternatives and versions left off.
depends=$(field Depends | sed 's/[,|]/\n/g' | awk '{ print $1 }')
depends_on() { grep -qx "$1" <<<"$depends"; }
for package in fonts-liberation2 fonts-dejavu-core xdg-utils; do
    pk_expect "the package depends on $package" "Depends: $(field Depends)" depends_on "$package"
done
# Each library the program loads, found where this architecture keeps its libraries, belongs to
# a package; the package must depend on that one.
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
needed=$(readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
pk_expect "the program loads Qt's libraries" "$(tr '\n' ' ' <<<"$needed")" \
    grep -q '^libQt6Widgets\.so' <<<"$needed"
for library in $needed; do
    owner=$(dpkg --search "*/$multiarch/$library" 2>/dev/null | sed -n '1s/[:,].*//p')
    if [ -z "$owner" ]; then
        pk_fail "an installed package holds $library" "none holds */$multiarch/$library"
        continue
    fi
    pk_expect "the package depends on $owner, which holds $library" \
        "Depends: $(field Depends)" depends_on "$owner"
done

# lintian's own words are shown, so that the warnings that pass are seen too. It leaves files in
# its temporary folder; that is the test's own.
lintian_status=0
TMPDIR="$root" lintian --fail-on error --display-info "$deb" >"$root/lintian.log" 2>&1 ||
    lintian_status=$?
echo "      lintian:"
sed 's/^/        /' "$root/lintian.log"
pk_expect "lintian finds no error" "status $lintian_status, see its output above" \
    [ "$lintian_status" -eq 0 ]

pk_finish
