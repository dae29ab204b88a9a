#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it:
#   ./check_format.sh SOURCE_DIR FILE_LIST
# In a git checkout it checks the files git knows. Without git (a release tarball) it checks
# those in FILE_LIST, one a line relative to SOURCE_DIR: the sources the build knows.
set -euo pipefail
cd "$1"
if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
else
    mapfile -t files <"$2"
    ((${#files[@]} > 0)) || { echo "FAIL: no sources listed in $2" >&2; exit 1; }
    clang-format --dry-run -Werror "${files[@]}"
fi
