#!/usr/bin/env bash
# Fails when a translation has fallen behind the program: a text of the program that it does not
# translate, or translates without the translation being marked finished, and a text it holds that
# the program no longer has. Names each. lupdate reads the program's texts as the target
# update-translations does, into a copy of each translation, and marks what differs.
#   check_translations.sh TRANSLATIONS_DIR LUPDATE LUPDATE_ARGUMENTS...
set -euo pipefail
folder=$1
lupdate=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

files=("$folder"/tavroli-bushema_*.ts)
[[ -e ${files[0]} ]] || { echo "no translations in $folder" >&2; exit 1; }
status=0
for ts in "${files[@]}"; do
    copy=$scratch/${ts##*/}
    cp "$ts" "$copy"
    "$lupdate" -silent "$@" -ts "$copy" || { echo "lupdate failed on ${ts##*/}" >&2; exit 1; }
    python3 - "$copy" <<'EOF' || status=1
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
name = path.rsplit("/", 1)[-1]
faults = []
texts = 0
for context in ET.parse(path).getroot().iter("context"):
    for message in context.iter("message"):
        source = message.findtext("source", "")
        where = context.findtext("name", "")
        if message.findtext("comment"):
            where += " " + message.findtext("comment")
        said = source.split("\n")[0].strip()[:60] + (" ..." if "\n" in source.strip() else "")
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("vanished", "obsolete"):
            faults.append("%s holds a text the program no longer has: %s %r" % (name, where, said))
            continue
        texts += 1
        if kind == "unfinished" or not (translation.text or "").strip():
            faults.append("%s has no finished translation of %s %r" % (name, where, said))
if texts == 0:
    faults.append("lupdate found no texts of the program for %s" % name)
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
EOF
done
exit "$status"
