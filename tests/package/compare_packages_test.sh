#!/usr/bin/env bash
# The package comparison on small packages made here: the same build twice passes, and each kind
# of difference fails, naming what differs.
set -euo pipefail
compare=$(dirname "$0")/compare_packages.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# package NAME EPOCH [FILE TEXT]...: a package of those files, its times clamped to EPOCH.
package() {
    local name=$1 epoch=$2 root=$work/$1
    shift 2
    mkdir -p "$root/DEBIAN"
    printf 'Package: t\nVersion: 1\nArchitecture: all\nMaintainer: t <t@t.t>\nDescription: t\n' \
        >"$root/DEBIAN/control"
    while (($#)); do
        mkdir -p "$(dirname "$root/$1")"
        echo "$2" >"$root/$1"
        shift 2
    done
    SOURCE_DATE_EPOCH=$epoch dpkg-deb --root-owner-group -b "$root" "$work/$name.deb" >/dev/null
}
package built 1 usr/share/t/a one usr/share/t/b two
package again 1 usr/share/t/a one usr/share/t/b two
package bytes 1 usr/share/t/a one usr/share/t/b TWO
package times 100 usr/share/t/a one usr/share/t/b two
package more 1 usr/share/t/a one usr/share/t/b two usr/share/t/c three

failed=0
# expect PACKAGE SAYS: compared with the first build, fails and says SAYS; SAYS empty: passes.
expect() {
    local said status=0
    said=$("$compare" "$work/built.deb" "$work/$1.deb" 2>&1) || status=$?
    if [[ -z $2 && $status -ne 0 ]] || [[ -n $2 && ($status -eq 0 || $said != *"$2"*) ]]; then
        echo "FAIL: $1: exit $status, said: $said" >&2
        failed=1
    fi
}
expect again ""
expect bytes "root/usr/share/t/b differs: byte 1"
expect times "1970-01-01 00:01 ./usr/share/t/a"
expect more "only the second package has root/usr/share/t/c"
((failed == 0)) && echo "ok: compare_packages"
