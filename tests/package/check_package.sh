#!/usr/bin/env bash
# Checks the desktop entry, the AppStream metadata and the Debian package, then starts the
# packaged binary in Xvfb: ./check_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
app_id=io.github.tavroli.Bushema

desktop-file-validate "$source_dir/app/desktop/$app_id.desktop"
appstreamcli validate --no-net "$build_dir/app/$app_id.metainfo.xml"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/tavroli-bushema_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-lato fonts-liberation2; do
    [[ $depends == *"$needed"* ]] || { echo "FAIL: the package does not depend on $needed" >&2; exit 1; }
done
# apt resolves its dependencies (a simulated install changes nothing on the machine).
apt-get install -s "$deb" >/dev/null

# Unpacked into a throwaway root, the binary starts and leaves with 0 on Esc.
dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/tavroli-bushema usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/32x32/apps/$app_id.xpm \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
    [[ -f $work/root/$file ]] || { echo "FAIL: $file is not in the package" >&2; exit 1; }
done
"$source_dir/tests/e2e/journeys.sh" "$work/root/usr/bin/tavroli-bushema" esc
