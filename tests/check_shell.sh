#!/usr/bin/env bash
# Fails when shellcheck finds anything in the shell scripts of scripts/ and tests/e2e/, or in
# this one: ./check_shell.sh SOURCE_DIR
set -euo pipefail
cd "$1"
scripts=()
while IFS= read -r file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -q '^#!.*sh$'; then
        scripts+=("$file")
    fi
done < <(git ls-files scripts tests/e2e tests/check_shell.sh)
((${#scripts[@]} > 0)) || { echo "no shell scripts found in $PWD" >&2; exit 1; }
shellcheck --external-sources "${scripts[@]}"
