#!/usr/bin/env bash
# Runs one check of the screen reader's view: the real binary in Xvfb under openbox, on a private
# session bus with accessibility switched on before it starts, driven by a pyatspi script.
#   tests/a11y/a11y.sh BINARY SCRIPT [orca]
# With "orca", Orca runs headless beside it (speech and braille off) and writes its debug log to
# $ARTIFACTS/a11y-<script>-orca.orca.log ($ORCA_LOG), which the script reads.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
APP=$(realpath "$1")
script=$2
mode=${3:-}
TEST_NAME=a11y-$(basename "$script" .py)${mode:+-$mode}

if [[ -z ${TAVROLI_A11Y_SESSION:-} ]]; then
    # A session bus of its own, and a runtime folder of its own for the accessibility bus's
    # socket, which would otherwise be shared with any other run at the same time.
    runtime=$(mktemp -d)
    code=0
    XDG_RUNTIME_DIR=$runtime dbus-run-session -- env TAVROLI_A11Y_SESSION=1 "$0" "$@" || code=$?
    rm -rf "$runtime"
    exit "$code"
fi

export GSETTINGS_BACKEND=memory # no dconf: the settings Orca writes stay in this run
# Switched on before the program starts, as a screen reader's session has it; this also starts
# the accessibility bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

# The end-to-end helpers leave the caller's session bus out of the window manager's session; this
# run's bus is its own, and the program must find accessibility switched on there.
bus=$DBUS_SESSION_BUS_ADDRESS
# shellcheck source=../e2e/lib.sh source-path=SCRIPTDIR
source "$here/../e2e/lib.sh"
export DBUS_SESSION_BUS_ADDRESS=$bus
orca_pid=
stop_orca() {
    if [[ -n $orca_pid ]]; then
        kill "$orca_pid" 2>/dev/null || true
    fi
    cleanup
}
trap stop_orca EXIT

start_x
export ORCA_LOG=
if [[ $mode == orca ]]; then
    ORCA_LOG=$ARTIFACTS/$TEST_NAME.orca.log
    rm -f "$ORCA_LOG"
    # Speech and braille off: with no audio device a speech server would stall, and the program
    # with it. Its own settings folder, so that nothing of the machine's applies.
    HOME=$(mktemp -d) /usr/bin/python3 "$here/orca_line_buffered.py" -d speech,braille \
        --debug-file "$ORCA_LOG" >"$ARTIFACTS/$TEST_NAME.orca.out" 2>&1 &
    orca_pid=$!
    orca_listens() { grep -q "ORCA: Starting registry" "$ORCA_LOG"; }
    wait_for 30 orca_listens || fail "Orca did not start: $(tail -n 5 "$ARTIFACTS/$TEST_NAME.orca.out")"
fi
start_app
export APP_PID=$app_pid
# pyatspi is the system Python's. No bytecode is left in the source folder.
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/$script" || fail "$script failed (log: $ARTIFACTS/$TEST_NAME.log)"
# EXIT names the exit code the script's way out ends with, as the program names it.
if [[ -n ${EXIT:-} ]]; then
    load_facts
    [[ -n ${!EXIT:-} ]] || fail "the program names no exit code $EXIT"
    expect_exit "${!EXIT}"
fi
