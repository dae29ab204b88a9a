#!/usr/bin/env bash
# The command line, with no display to start on: ./check_command_line.sh BINARY VERSION LETTERING
set -euo pipefail
app=$1
version=$2
# The exit codes by the names the program gives them, from the lettering tool, which knows them.
{
    read -r normally
    read -r bad
    read -r no_display
} < <("$3" ask "exit-code ExitNormally" "exit-code ExitBadCommandLine" "exit-code ExitNoDisplay")
[[ -n ${no_display:-} ]] || { echo "the lettering tool did not name the exit codes" >&2; exit 1; }
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0

# arguments | exit code | what standard output holds | what standard error holds ("" for empty,
# * for anything)
cases=(
    "--help|$normally|Usage: tavroli-bushema [options]|"
    "-h|$normally|-v, --version|"
    "--version|$normally|tavroli-bushema $version|"
    "-v|$normally|tavroli-bushema $version|"
    "--bogus|$bad||Unknown option 'bogus'."
    "-x --version|$bad||Try 'tavroli-bushema --help' for more information."
    "extra|$bad||Unexpected argument 'extra'."
    "-- --help|$bad||Unexpected argument '--help'."
    "-platform|$bad||Missing value after '-platform'."
    # Qt's own options, values and all, are no mistake: with --version the program answers ...
    "-platform offscreen -style=fusion --display :0 -reverse -name n -geometry 9x9 --version|$normally|tavroli-bushema $version|"
    # ... and without it the program goes on to start, and finds no display.
    "-qwindowtitle t -platformtheme x -nograb|$no_display||*"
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
