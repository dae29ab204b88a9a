#!/usr/bin/env bash
# The command line, with no display to start on: ./check_command_line.sh BINARY VERSION
set -euo pipefail
app=$1
version=$2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0

# arguments | exit code | what standard output holds | what standard error holds ("" for empty,
# * for anything)
cases=(
    "--help|0|Usage: tavroli-bushema [options]|"
    "-h|0|-v, --version|"
    "--version|0|tavroli-bushema $version|"
    "-v|0|tavroli-bushema $version|"
    "--bogus|1||Unknown option 'bogus'."
    "-x --version|1||Try 'tavroli-bushema --help' for more information."
    "extra|1||Unexpected argument 'extra'."
    "-- --help|1||Unexpected argument '--help'."
    "-platform|1||Missing value after '-platform'."
    # Qt's own options, values and all, are no mistake: with --version the program answers ...
    "-platform offscreen -style=fusion --display :0 -reverse -name n -geometry 9x9 --version|0|tavroli-bushema $version|"
    # ... and without it the program goes on to start, and finds no display.
    "-qwindowtitle t -platformtheme x -nograb|4||*"
)

# A file holds the text, or is empty when the text is.
holds() {
    if [[ $2 == "*" ]]; then
        return 0
    elif [[ -z $2 ]]; then
        [[ ! -s $1 ]]
    else
        grep -qF -- "$2" "$1"
    fi
}

for case in "${cases[@]}"; do
    IFS='|' read -r arguments code stdout stderr <<<"$case"
    read -r -a words <<<"$arguments"
    actual=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "${words[@]}" >"$out" 2>"$err" ||
        actual=$?
    problem=
    if [[ $actual != "$code" ]]; then
        problem="exit code $actual, expected $code"
    elif ! holds "$out" "$stdout"; then
        problem="standard output does not hold '$stdout'"
    elif ! holds "$err" "$stderr"; then
        problem="standard error does not hold '$stderr'"
    fi
    if [[ -n $problem ]]; then
        echo "FAIL: tavroli-bushema $arguments: $problem" >&2
        sed 's/^/  stdout: /' "$out" >&2
        sed 's/^/  stderr: /' "$err" >&2
        failed=1
    fi
done
exit $failed
