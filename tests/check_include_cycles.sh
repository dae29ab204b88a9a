#!/usr/bin/env bash
# Fails when the layer's units include each other in a cycle (a control including its form, say).
# A unit is a header and the files named after it, a platform's suffix aside (fontset.h,
# fontset_plain.cpp); it depends on every other layer header its files include. Files that only
# implement another unit's header (modal.cpp for forms.h) are units that nobody includes.
#   ./check_include_cycles.sh SOURCE_DIR
set -euo pipefail
vcl=$1/vcl
edges=()
for file in "$vcl"/*.h "$vcl"/*.cpp; do
    unit=$(basename "$file")
    unit=${unit%.*}
    unit=${unit%%_*}
    while IFS= read -r used; do
        if [[ -f $vcl/$used.h && $used != "$unit" ]]; then
            edges+=("$unit $used")
        fi
    done < <(sed -n 's/^#include "\([a-z0-9_]*\)\.h"$/\1/p' "$file")
done
((${#edges[@]} > 0)) || { echo "no includes found in $vcl" >&2; exit 1; }
# tsort names the units of each cycle on standard error.
if ! printf '%s\n' "${edges[@]}" | tsort >/dev/null; then
    echo "the layer's units above include each other in a cycle" >&2
    exit 1
fi
