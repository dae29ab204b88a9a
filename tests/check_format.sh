#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it.
set -euo pipefail
cd "$1"
git ls-files '*.cpp' '*.h' 2>/dev/null | xargs clang-format --dry-run -Werror
