#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source, as a distribution would, checks it
# with lintian and hardening-check, checks its files, then starts the packaged binary in Xvfb.
# Last, builds it again from a copy at another path, in another time zone and under another
# umask, and checks that every file of the package is the same, byte for byte.
#   ./check_package.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
app_id=io.github.tavroli.Bushema
TEST_NAME=package
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
# shellcheck source=../install/installed_files.sh
source "$(dirname "$0")/../install/installed_files.sh"
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT

# The copy: what git tracks or would track, as it is in the work tree, without the build folders.
# Without git (a release tarball): everything but the build folders.
copy_source() {
    mkdir -p "$1"
    if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) == "$source_dir" ]]; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            tar --null --files-from=- --ignore-failed-read -cf -) | tar -xf - -C "$1"
    else
        tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$1"
    fi
}

# dpkg-buildpackage in the copy at $1, with the DEB_BUILD_OPTIONS given as $2; its log is $3.
build_package() {
    if ! (cd "$1" && DEB_BUILD_OPTIONS="$2 parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
        >"$3" 2>&1; then
        tail -n 40 "$3" >&2
        fail "dpkg-buildpackage in $1 failed (the whole log: $3)"
    fi
}

copy=$work/tavroli-bushema
copy_source "$copy"
build_package "$copy" "" "$ARTIFACTS/package-build.log"
arch=$(dpkg --print-architecture)
deb=$(echo "$work"/tavroli-bushema_*_"$arch".deb)
[[ -f $deb ]] || fail "no package was built"
[[ -f $(echo "$work"/tavroli-bushema-dbgsym_*_"$arch".deb) ]] || fail "no -dbgsym package was built"

# Every tag lintian knows is shown in the log; errors and warnings fail.
if ! lintian --fail-on error,warning -EvIL +pedantic "$work"/tavroli-bushema_*_"$arch".changes \
    >"$ARTIFACTS/lintian.log" 2>&1; then
    cat "$ARTIFACTS/lintian.log" >&2
    fail "lintian"
fi

dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/games/tavroli-bushema
while IFS= read -r file; do
    [[ -f $work/root/$file ]] || fail "$file is not in the package"
done < <(installed_files usr games "$source_dir"
    echo usr/share/man/man6/tavroli-bushema.6.gz
    echo usr/share/doc/tavroli-bushema/copyright)
for icon in "$work"/root/usr/share/icons/hicolor/*x*/apps/"$app_id".png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    [[ $(identify -format %wx%h "$icon") == "$size" ]] || fail "the $size icon is not $size"
done
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "AppStream metadata"

# Debian 12's dpkg-buildflags add no control flow protection (-fcf-protection): not asked for.
hardening-check --nocfprotection "$binary" >"$ARTIFACTS/hardening.log" ||
    fail "hardening-check: $(cat "$ARTIFACTS/hardening.log")"
! readelf -d "$binary" | grep -qE 'RPATH|RUNPATH' || fail "the binary carries a search path"
[[ $(file -b "$binary") == *", stripped"* ]] || fail "the binary is not stripped"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-lato fonts-liberation2 qt6-wayland; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed"
done
# apt resolves its dependencies (a simulated install changes nothing on the machine).
apt-get install -s "$deb" >/dev/null || fail "apt cannot install the package"

# The man page is dated by the changelog's last entry, which the build reads as SOURCE_DATE_EPOCH,
# not by the day it was built.
changed=$(date -u -d "@$(cd "$copy" && dpkg-parsechangelog -S Timestamp)" +%F)
man_date=$(zcat "$work/root/usr/share/man/man6/tavroli-bushema.6.gz" | sed -n 's/^\.TH "[^"]*" "6" "\([^"]*\)".*/\1/p')
[[ $man_date == "$changed" ]] || fail "the man page is dated ${man_date:-nothing}, the changelog $changed"

version=$(dpkg-deb -f "$deb" Version)
[[ $("$binary" --version) == "tavroli-bushema $version" ]] ||
    fail "the binary says $("$binary" --version), the package is $version"

# Started in Xvfb: the window is tied to the desktop entry and carries the larger icons, and Esc
# leaves with 0.
APP=$binary
start_x
start_app
wait_for_screen 1
window=$(xdotool getactivewindow)
[[ $(xprop -id "$window" WM_CLASS) == *", \"$app_id\"" ]] ||
    fail "$(xprop -id "$window" WM_CLASS): the class is not $app_id"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 32 64 128; do
    [[ $icons == *"($size x $size)"* ]] || fail "no $size x $size window icon in: $icons"
done
xdotool key Escape
expect_exit "$ExitNormally"

# The same source at another path, built minutes later, in a time zone 14 hours ahead and under a
# looser umask, and without its tests (nocheck), which change nothing that is installed. The second
# build's packages land beside its copy, away from the first's.
again=$work/again/a/longer/path/tavroli-bushema
copy_source "$again"
(umask 0002 && TZ=Pacific/Kiritimati build_package "$again" nocheck "$ARTIFACTS/package-build-again.log")
"$(dirname "$0")/compare_packages.sh" "$deb" "$(echo "$(dirname "$again")"/tavroli-bushema_*_"$arch".deb)" ||
    fail "two builds of the package differ (the second build's log: $ARTIFACTS/package-build-again.log)"
echo "ok: package"
