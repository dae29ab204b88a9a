#!/usr/bin/env bash
# Fails when two tests write to one folder of screenshots and logs (ARTIFACTS): tests run side by
# side, and a wait that compares one test's scratch screenshots with another's never ends, or
# ends on the other's screen. ./check_artifacts.sh BUILD_DIR
set -euo pipefail
cd "$1"
ctest --show-only=json-v1 | /usr/bin/python3 -c '
import collections, json, sys
folders = collections.defaultdict(list)
for test in json.load(sys.stdin)["tests"]:
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            for variable in prop["value"]:
                if variable.startswith("ARTIFACTS="):
                    folders[variable[len("ARTIFACTS="):]].append(test["name"])
shared = {folder: names for folder, names in folders.items() if len(names) > 1}
for folder, names in sorted(shared.items()):
    print("FAIL: %s is the folder of %s" % (folder, ", ".join(names)), file=sys.stderr)
if not folders:
    print("FAIL: no test names a folder of its own (ARTIFACTS)", file=sys.stderr)
sys.exit(1 if shared or not folders else 0)
'
