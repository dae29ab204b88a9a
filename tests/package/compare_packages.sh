#!/usr/bin/env bash
# Says whether two builds of a binary package are the same, byte for byte, and where they differ
# when they are not: the files each holds (names, modes, owners, times) and each file's bytes.
#   ./compare_packages.sh FIRST.deb SECOND.deb
set -euo pipefail
first=$1
second=$2
for deb in "$first" "$second"; do
    [[ -f $deb ]] || { echo "no package at $deb" >&2; exit 1; }
done
cmp -s "$first" "$second" && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differs=0
say() {
    echo "$*" >&2
    differs=1
}
for side in first second; do
    mkdir "$work/$side"
    dpkg-deb -x "${!side}" "$work/$side/root"
    dpkg-deb -e "${!side}" "$work/$side/DEBIAN"
    dpkg-deb -c "${!side}" | awk '{ $3 = $3; print }' >"$work/$side.listing"
done
diff -u "$work/first.listing" "$work/second.listing" >"$work/listing.diff" ||
    say "the packages hold different files, or the same with other modes, owners or times:
$(cat "$work/listing.diff")"
while IFS= read -r -d '' file; do
    relative=${file#"$work/first/"}
    if [[ ! -f $work/second/$relative ]]; then
        say "only the first package has $relative"
    elif ! cmp -s "$file" "$work/second/$relative"; then
        at=$(cmp "$file" "$work/second/$relative" 2>&1 | head -n 1 || true)
        say "$relative differs: ${at##*differ: }"
    fi
done < <(find "$work/first" -type f -print0 | sort -z)
while IFS= read -r -d '' file; do
    relative=${file#"$work/second/"}
    [[ -f $work/first/$relative ]] || say "only the second package has $relative"
done < <(find "$work/second" -type f -print0 | sort -z)
((differs)) || say "the packages hold the same files, byte for byte, but the archives differ"
exit 1
