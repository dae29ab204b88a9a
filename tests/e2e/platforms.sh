#!/usr/bin/env bash
# The real binary away from X under a window manager: with no display to start on, and natively
# under a Wayland compositor (weston headless, mutter nested in Xvfb): ./platforms.sh BINARY JOURNEY
set -euo pipefail
APP=$1
TEST_NAME=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
load_facts
log=$ARTIFACTS/$TEST_NAME.log
# A session's runtime folder, where Wayland sockets live.
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
end_session() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap 'cleanup; end_session' EXIT

# Runs the binary in a session with no display but what the arguments set; only in a subshell.
in_session() {
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" "$@"
}

case $TEST_NAME in
no-display)
    # No X server, no Wayland compositor, or a platform that cannot start: one line that says so,
    # and exit code 4, never Qt's abort.
    for setting in "DISPLAY=" "DISPLAY=:4000" "WAYLAND_DISPLAY=no-such-socket" \
        "XDG_SESSION_TYPE=wayland" "QT_QPA_PLATFORM=wayland" "QT_QPA_PLATFORM=xcb" \
        "QT_QPA_PLATFORM=no-such-platform"; do
        code=0
        said=$(in_session "$setting" "$APP" 2>&1) || code=$?
        echo "$setting: exit code $code: $said" >>"$log"
        ((code == ExitNoDisplay)) || fail "with $setting: exit code $code, expected $ExitNoDisplay"
        [[ $said == "tavroli-bushema: no display found;"* && $said != *$'\n'* ]] ||
            fail "with $setting it said: $said"
    done
    ;;
wayland)
    # Natively under a compositor (no X server in reach): the title screen asks to be maximized
    # and gets the output's whole work area, under the desktop entry's id, and the program ends
    # cleanly when the session does.
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=tavroli --width=1024 --height=768 \
        --idle-time=0 --no-config >"$ARTIFACTS/weston.log" 2>&1 &
    pids+=($!)
    wait_for 30 test -S "$runtime/tavroli" || fail "weston did not start"
    in_session WAYLAND_DISPLAY=tavroli WAYLAND_DEBUG=client "$APP" >"$log" 2>&1 &
    app=$!
    pids+=("$app")
    # The protocol as the program's side of it sees it: its window asks for the maximized
    # state, is configured with it (a state and the output's width), and draws at that size.
    maximized() {
        grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$log" &&
            grep -Eq 'xdg_toplevel@[0-9]+\.configure\(1024, [0-9]+, array\[[1-9]' "$log" &&
            grep -Eq 'create_buffer\(new id wl_buffer@[0-9]+, [0-9]+, 1024, ' "$log"
    }
    wait_for 60 maximized || fail "the title screen did not show maximized (see $log)"
    size=$(grep -Eo 'xdg_toplevel@[0-9]+\.configure\(1024, [0-9]+' "$log" | tail -1)
    height=${size##* }
    ((height > 600)) || fail "the maximized window is only $height pixels high"
    grep -q 'set_app_id("io.github.tavroli.Bushema")' "$log" ||
        fail "the window does not name the desktop entry (see $log)"
    kill -TERM "$app"
    code=0
    wait "$app" || code=$?
    ((code == ExitNormally)) || fail "exit code $code after the session asked it to end, expected $ExitNormally"
    ;;
mutter-wayland)
    # Natively under mutter as a Wayland compositor, its output a window of an X server that
    # xdotool drives: the title screen asks to be maximized and is; Enter opens the board,
    # which belongs to the title screen; Esc reaches the board and ends the program.
    WM=mutter-wayland
    start_x
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$APP" >"$log" 2>&1 &
    app_pid=$!
    mapped_maximized() {
        grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$log" &&
            grep -Eq 'xdg_toplevel@[0-9]+\.configure\(1024, [0-9]+, array\[[1-9]' "$log"
    }
    wait_for 60 mapped_maximized || fail "the title screen did not show maximized (see $log)"
    owned() { grep -Eq 'xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@' "$log"; }
    # Pressed until the board shows: the compositor's keyboard focus comes a moment after the map.
    opened=0
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        xdotool key Return
        if wait_for 2 owned; then
            opened=1
            break
        fi
    done
    ((opened)) || fail "Enter did not open the board as a window of the title screen (see $log)"
    # The board drawn (both windows have taken a configuration and shown a picture) before Esc.
    board_drawn() { (($(grep -c 'ack_configure(' "$log") >= 2 && $(grep -c 'wl_surface@[0-9]*\.commit()' "$log") >= 4)); }
    wait_for 10 board_drawn || fail "the board was not drawn (see $log)"
    # The keyboard came to the board: the compositor's second keyboard focus, after the title's.
    board_has_keys() { (($(grep -c 'wl_keyboard@[0-9]*\.enter(' "$log") >= 2)); }
    wait_for 10 board_has_keys || fail "the keyboard did not come to the board (see $log)"
    xdotool key Escape
    expect_exit "$ExitFromBoard"
    ;;
*)
    fail "unknown journey $TEST_NAME"
    ;;
esac
echo "ok: $TEST_NAME"
