#!/usr/bin/env bash
# Fails when a test carries none of the labels a packager chooses by: ./check_labels.sh BUILD_DIR
set -euo pipefail
cd "$1"
unlabelled=$(ctest -N -LE '^(unit|gui|e2e|memcheck|package|lint)$' | grep -E '^ *Test +#' || true)
if [[ -n $unlabelled ]]; then
    echo "FAIL: tests without a label (see tests/CMakeLists.txt):" >&2
    echo "$unlabelled" >&2
    exit 1
fi
