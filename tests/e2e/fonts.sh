#!/usr/bin/env bash
# The real binary under a font configuration that hides its fonts' folders draws the title and
# rules screens exactly as under the system's own: ./fonts.sh BINARY CONFIGURATION
set -euo pipefail
APP=$1
hiding=$2
TEST_NAME=hidden-font-folders
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

start_x

# Screenshots PREFIX-title and PREFIX-rules of one run, which ends on the rules screen's Esc. Each
# is taken once the screen is drawn and holds still (wait_for_screen): the whole screen is compared.
shoot() {
    local prefix=$1
    start_app
    wait_for_screen 1
    screenshot "$prefix-title"
    xdotool key h
    wait_for_screen 2
    screenshot "$prefix-rules"
    xdotool key Escape
    expect_exit "$ExitFromRules"
}

shoot fonts-system
FONTCONFIG_FILE=$hiding shoot fonts-hidden
for screen in title rules; do
    differing=$(compare -metric AE "$ARTIFACTS/fonts-system-$screen.png" \
        "$ARTIFACTS/fonts-hidden-$screen.png" "$ARTIFACTS/fonts-hidden-$screen-diff.png" 2>&1) || true
    [[ $differing == 0 ]] ||
        fail "the $screen screen differs in $differing pixels (diff: fonts-hidden-$screen-diff.png)"
done
echo "ok: $TEST_NAME"
