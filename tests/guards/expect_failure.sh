#!/usr/bin/env bash
# Runs a deliberately broken test and passes only when it fails, by its own failure rather than a
# signal, with every message it must give:
#   ./expect_failure.sh PATTERN... -- COMMAND...
# Each PATTERN is an extended regular expression that a line of the command's output must match.
set -uo pipefail
patterns=()
while (($# > 0)) && [[ $1 != -- ]]; do
    patterns+=("$1")
    shift
done
shift
((${#patterns[@]} > 0 && $# > 0)) || { echo "usage: $0 PATTERN... -- COMMAND..." >&2; exit 2; }
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if ((status == 0)); then
    echo "FAIL: the broken test passed (exit status 0)" >&2
    exit 1
fi
if ((status > 128)); then
    echo "FAIL: the broken test was ended by signal $((status - 128)), not by its own failure" >&2
    exit 1
fi
for pattern in "${patterns[@]}"; do
    if ! grep -Eq -- "$pattern" <<<"$output"; then
        echo "FAIL: the broken test failed (exit status $status) without the message: $pattern" >&2
        exit 1
    fi
done
echo "ok: failed as expected (exit status $status) with every message"
