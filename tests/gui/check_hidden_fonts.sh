#!/usr/bin/env bash
# Runs a command only once the font configuration that hides the stand-in fonts' folders is shown
# to hide something real: every folder it hides holds fonts the system's configuration lists,
# each family named is among them, and under the hiding configuration none of them is listed.
#   ./check_hidden_fonts.sh CONFIGURATION FAMILY... -- COMMAND...
set -euo pipefail
hiding=$1
shift
families=()
while (($# > 0)) && [[ $1 != -- ]]; do
    families+=("$1")
    shift
done
shift
fail() { echo "FAIL: $*" >&2; exit 1; }

mapfile -t folders < <(sed -n 's|.*<glob>\(.*\)/\*</glob>.*|\1|p' "$hiding")
((${#folders[@]} > 0)) || fail "$hiding hides no folder"
# Each font file fontconfig lists, with its families.
format='%{file}\t%{family}\n'
system=$(env -u FONTCONFIG_FILE fc-list --format "$format")
hidden=$(env FONTCONFIG_FILE="$hiding" fc-list --format "$format")
in_folders=""
for folder in "${folders[@]}"; do
    listed=$(grep -F "$folder/" <<<"$system" || true)
    [[ -n $listed ]] || fail "$hiding hides $folder, which holds no font the system lists"
    ! grep -qF "$folder/" <<<"$hidden" || fail "$hiding does not hide $folder"
    in_folders+=$listed$'\n'
done
for family in "${families[@]}"; do
    grep -qE "[[:space:],]$family(,|$)" <<<"$in_folders" ||
        fail "no font of the family $family lies in the hidden folders: ${folders[*]}"
done
echo "ok: $hiding hides ${folders[*]}"
exec "$@"
