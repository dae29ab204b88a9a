#!/usr/bin/env bash
# Fails when shellcheck finds anything in the project's shell scripts: those of scripts/, tests/,
# bench/ and .ci/, the files git knows or, without git (a release tarball), the files there are.
#   ./check_shell.sh SOURCE_DIR
set -euo pipefail
cd "$1"
folders=(scripts tests bench .ci)
if ! files=$(git ls-files "${folders[@]}" 2>/dev/null) || [[ -z $files ]]; then
    files=$(find "${folders[@]}" -type f | sort)
fi
scripts=()
while IFS= read -r file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -q '^#!.*sh$'; then
        scripts+=("$file")
    fi
done <<<"$files"
((${#scripts[@]} > 0)) || { echo "no shell scripts found in $PWD" >&2; exit 1; }
shellcheck --external-sources --source-path=SCRIPTDIR "${scripts[@]}"
