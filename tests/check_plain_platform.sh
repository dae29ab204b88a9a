#!/usr/bin/env bash
# Fails when the layer built for the plain platform calls the system past Qt: fontconfig, xcb, or
# the POSIX calls of the linux build (signals, pipes, directory listings, file access).
#   ./check_plain_platform.sh LIBRARY
set -euo pipefail
calls=$(nm --undefined-only "$1" | awk 'NF { print $NF }')
[[ -n $calls ]] || { echo "no calls found in $1" >&2; exit 1; }
if grep -E '^(Fc[A-Z]|xcb_|pipe2?$|sigaction$|sigemptyset$|scandir$|alphasort$|access$)' \
    <<<"$calls"; then
    echo "$1 calls the system past Qt (above)" >&2
    exit 1
fi
