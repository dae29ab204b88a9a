# shellcheck shell=bash
# What an install puts where, relative to the root it installs into, as the README says: the
# binary in BINDIR, the rest under PREFIX/share. One list for the staged install and the package.
#   installed_files PREFIX BINDIR SOURCE_DIR   (PREFIX without its leading slash: usr, usr/local)
installed_files() {
    local prefix=$1 bindir=$2 source_dir=$3 app_id=io.github.tavroli.Bushema ts size
    echo "$prefix/$bindir/tavroli-bushema"
    echo "$prefix/share/applications/$app_id.desktop"
    echo "$prefix/share/metainfo/$app_id.metainfo.xml"
    echo "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
    for size in 16 24 32 48 64 128 256; do
        echo "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    done
    for ts in "$source_dir"/translations/tavroli-bushema_*.ts; do
        ts=$(basename "$ts" .ts)
        echo "$prefix/share/tavroli-bushema/translations/$ts.qm"
    done
}
