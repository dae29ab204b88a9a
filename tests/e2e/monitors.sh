#!/usr/bin/env bash
# Journeys on two monitors side by side, the program started on the second one (the right, not
# the primary): ./monitors.sh BINARY JOURNEY...
# openbox takes its monitors from RandR's monitor list, so Xvfb's screen split in two serves it;
# mutter, xfwm4, KWin, muffin, marco, IceWM and fluxbox are run on Xorg's dummy driver, whose two
# outputs they all take as monitors.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
APP=$1
shift
TEST_NAME=$1
(($# == 1)) || TEST_NAME=${WM:-openbox}-monitors
SCREEN=2048x768
source "$(dirname "$0")/lib.sh"

# Each monitor's width, the height the screen's; the primary is the left one.
monitor=1024
second_left=$monitor
# Where the title screen is asked to open: on the second monitor, away from its corner.
title_place=+$((second_left + 76))+50

# lib.sh's server start, under a name of its own: each two-monitor server starts with it. Both
# keep what a client set when the last client leaves (-noreset): the monitors are set before the
# window manager connects.
eval "start_one_server() $(declare -f start_server | tail -n +2)"

start_server() {
    if [[ $WM == openbox ]]; then
        x_server+=(-noreset)
        start_one_server "$1" && split_screen
    else
        write_xorg_config "$session/xorg.conf"
        x_server=(Xorg -config "$session/xorg.conf" -logfile "$1.xorg" -noreset)
        start_one_server "$1" && second_output
    fi
}

xinerama_heads() { xdpyinfo -ext XINERAMA | grep -c 'head #'; }

# The screen's halves as two monitors, the first holding the screen's output and so the primary.
split_screen() {
    xrandr --setmonitor left "$monitor/270x768/203+0+0" screen >/dev/null &&
        xrandr --setmonitor right "$monitor/270x768/203+$second_left+0" none >/dev/null &&
        [[ $(xinerama_heads) == 2 ]]
}

# Xorg's dummy driver: one output on, more there to be switched on.
write_xorg_config() {
    cat >"$1" <<EOF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
    Modeline "${monitor}x768" 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual ${SCREEN/x/ }
        Modes "${monitor}x768"
    EndSubSection
EndSection
EOF
}

# The dummy driver's second output switched on right of the first.
second_output() {
    xrandr --addmode DUMMY1 "${monitor}x768" &&
        xrandr --output DUMMY1 --mode "${monitor}x768" --right-of DUMMY0 &&
        [[ $(xinerama_heads) == 2 ]]
}

# A window's client area lies whole on the second monitor.
on_second() {
    local x y w h
    read -r x y w h < <(window_box "$1")
    ((x >= second_left && x + w <= second_left + monitor && y >= 0 && y + h <= 768))
}

# Maximized on the second monitor: there, wider than its designed client area, and the window
# manager says so.
maximized_on_second() {
    local w
    on_second "$1" || return 1
    read -r _ _ w _ < <(window_box "$1")
    ((w > ${client_w[$2]})) && xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

# Restored, centred on the second monitor: its client area's middle within the frame's height of
# the monitor's middle.
centred_on_second() {
    local x y w h
    read -r x y w h < <(window_box "$1")
    local dx=$((x + w / 2 - second_left - monitor / 2)) dy=$((y + h / 2 - 384))
    ((w == ${client_w[$2]} && dx * dx <= 40 * 40 && dy * dy <= 40 * 40))
}

board_on_second() {
    local board
    board=$(active_window) && [[ $board != "$title" ]] && maximized_on_second "$board" Form2
}

# What a failure says of a window: where it is, and its states.
where() { echo "$(window_box "$1") ($(window_state_said "$1"))"; }

expect_maximized_on_second() {
    wait_for 5 maximized_on_second "$1" "$2" ||
        fail "$3 is not maximized on the second monitor: $(where "$1")"
}

# The title screen is back where it was before the other screen showed.
expect_title_back() {
    [[ $(window_box "$title") == "$title_box" ]] ||
        fail "the title screen moved to $(window_box "$title") from $title_box"
}

# The checks that the waits run are functions of each journey's own.
# shellcheck disable=SC2317
journey() {
    case $1 in
    second-monitor)
        # One program: the rules and the board open maximized beside the title screen each
        # time; the rules restored are centred there; the title screen stays where it is.
        title=$(active_window)
        title_box=$(window_box "$title")
        xdotool key h
        wait_for_screen 2
        rules=$(active_window)
        expect_maximized_on_second "$rules" Form3 "the rules screen"
        restore "$rules"
        wait_for 5 centred_on_second "$rules" Form3 ||
            fail "the rules screen restored is not centred on the second monitor: $(where "$rules")"
        xdotool key Return # "OK" has the focus
        wait_for_screen 1
        expect_title_back
        for round in 1 2; do
            xdotool key Return
            wait_for_screen 2
            expect_maximized_on_second "$(active_window)" Form2 "the board (showing $round)"
            find_origin
            click_on Form2.Button1 # "NEXT"
            wait_for_screen 1
            expect_title_back
        done
        xdotool key Escape
        expect_exit "$ExitNormally"
        ;;
    first-showings)
        # The board's first showing, from fresh starts: the window manager places it before it
        # maps it, once it knows the board's owner.
        for start in $(seq "${STARTS:-12}"); do
            ((start == 1)) || start_on_second
            title=$(active_window)
            xdotool key Return
            # Where the window manager placed the board is all that counts here: no wait for the
            # screen drawn and still.
            wait_for 10 visible_windows_are 2 || fail "the board did not show (start $start)"
            wait_for 5 board_on_second ||
                fail "the board (start $start) is not maximized on the second monitor: $(where "$(active_window)")"
            xdotool key Escape
            expect_exit "$ExitFromBoard"
        done
        ;;
    *)
        fail "unknown journey $TEST_NAME"
        ;;
    esac
}

restore() {
    wmctrl -i -r "$1" -b remove,maximized_vert,maximized_horz
}

# The program started on the second monitor, as a person there starts it: the pointer there, the
# place asked for there.
start_on_second() {
    xdotool mousemove $((second_left + monitor / 2)) 384
    app_arguments=(-geometry "$title_place")
    start_app
    wait_for_screen 1
    local title
    title=$(active_window)
    wait_for 5 maximized_on_second "$title" Form1 ||
        fail "the title screen did not open on the second monitor: $(where "$title")"
    wait_for_still
}

start_and_run() {
    start_on_second
    journey "$1"
}

start_x
# The monitors announced once more, as a desktop's display settings service does when the
# session starts: xfwm4 keeps the one monitor it found at its start until RandR says the screen
# changed, and placed and maximized every window on the primary one.
[[ $WM == openbox ]] || xrandr --listmonitors >/dev/null
run_journeys start_and_run "$@"
