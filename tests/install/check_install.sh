#!/usr/bin/env bash
# Installs a build with `cmake --install` into a staging folder, as a packager of any distribution
# does, and checks that every file lands where the README says, and that the installed binary
# runs and carries no search path.
#   ./check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$2" && pwd)
# shellcheck source=installed_files.sh
source "$(dirname "$0")/installed_files.sh"
stage=$build/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" >/dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
prefix=${prefix#/}

missing=0
while IFS= read -r file; do
    if [[ ! -f $stage/$file ]]; then
        echo "FAIL: cmake --install put no $file" >&2
        missing=1
    fi
done < <(installed_files "$prefix" bin "$source_dir"; echo "$prefix/share/man/man6/tavroli-bushema.6")
((missing == 0)) || { echo "installed: $(cd "$stage" && find . -type f | sort)" >&2; exit 1; }

binary=$stage/$prefix/bin/tavroli-bushema
[[ $("$binary" --version) == "tavroli-bushema "* ]] || { echo "FAIL: the installed binary does not run" >&2; exit 1; }
if readelf -d "$binary" | grep -qE 'RPATH|RUNPATH'; then
    echo "FAIL: the installed binary carries a search path" >&2
    exit 1
fi
echo "ok: installed into $stage/$prefix"
