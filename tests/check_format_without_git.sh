#!/usr/bin/env bash
# The format check in a copy of the sources without git, as in a release tarball: it passes on
# them as they are and fails once one of them is misformatted.
#   ./check_format_without_git.sh SOURCE_DIR FILE_LIST
set -euo pipefail
source_dir=$1
list=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
(cd "$source_dir" && tar -cf - --files-from="$list" .clang-format) | tar -xf - -C "$copy"
check=$(dirname "$0")/check_format.sh

"$check" "$copy" "$list" || { echo "FAIL: the sources fail the check without git" >&2; exit 1; }
file=$(tail -n 1 "$list")
echo 'int  misformatted ( ) ;' >>"$copy/$file"
if "$check" "$copy" "$list" 2>/dev/null; then
    echo "FAIL: without git, a misformatted $file passes the check" >&2
    exit 1
fi
