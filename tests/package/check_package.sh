#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source, as a distribution would, checks it
# with lintian and hardening-check, checks its files, then starts the packaged binary in Xvfb.
#   ./check_package.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
app_id=io.github.tavroli.Bushema
TEST_NAME=package
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT

# The copy: what git tracks or would track, as it is in the work tree, without the build folders.
# Without git (a release tarball): everything but the build folders.
copy=$work/tavroli-bushema
mkdir "$copy"
if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) == "$source_dir" ]]; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        tar --null --files-from=- --ignore-failed-read -cf -) | tar -xf - -C "$copy"
else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$copy"
fi

log=$ARTIFACTS/package-build.log
if ! (cd "$copy" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
    >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "dpkg-buildpackage failed (the whole log: $log)"
fi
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
for file in usr/games/tavroli-bushema usr/share/man/man6/tavroli-bushema.6.gz \
    usr/share/doc/tavroli-bushema/copyright usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$app_id.png \
    usr/share/tavroli-bushema/translations/tavroli-bushema_en.qm; do
    [[ -f $work/root/$file ]] || fail "$file is not in the package"
done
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
echo "ok: package"
