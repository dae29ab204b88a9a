#!/usr/bin/env bash
# Fails when the program's own code outside the layer (the screens, the game) names Qt: Qt stays
# inside vcl/, so that the screens read as the original's and a port touches the layer alone.
#   ./check_qt_in_layer.sh SOURCE_DIR
set -euo pipefail
root=$1
files=("$root"/app/*.cpp "$root"/app/*.h "$root"/game/*.cpp "$root"/game/*.h)
((${#files[@]} > 4)) || { echo "no sources found under $root" >&2; exit 1; }
if grep -nE '#include <Q|\bQ[A-Z][A-Za-z]+\b|\bQt::' "${files[@]}"; then
    echo "the lines above name Qt outside vcl/" >&2
    exit 1
fi
