#!/usr/bin/env bash
# The real binary away from X under a window manager: with no display to start on, and natively
# under a Wayland compositor (weston headless; mutter, unless WM names another Wayland desktop,
# nested in Xvfb): ./platforms.sh BINARY JOURNEY...
# Several journeys run one after the other under one compositor session, as in journeys.sh.
set -euo pipefail
APP=$1
shift
TEST_NAME=$1
(($# == 1)) || TEST_NAME=${WM:-wayland}
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
load_facts
# A session's runtime folder, where Wayland sockets live.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'cleanup; rm -rf "$runtime"' EXIT

# Runs the binary in a session with no display but what the arguments set; only in a subshell.
in_session() {
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" "$@"
}

# The program's side of the Wayland protocol, as it writes it (WAYLAND_DEBUG=client), in $log.
start_wayland_app() {
    : >"$log"
    trace=${log%.log}-window.trace
    rm -f "$trace"
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client TAVROLI_WINDOW_TRACE=$trace "$APP" >"$log" 2>&1 &
    app_pid=$!
}

count_in_log() { grep -cE "$1" "$log" || true; }
grows_in_log() { (($(count_in_log "$1") > $2)); }

# Pressed as a person presses: released only once the program has read the press (mutter
# activates a window on the serial of a press, which a release read together with it would
# overtake). What the program reads of a key: the key pressed, or the keyboard coming to another
# of its windows (the compositor keeps its own keys, Super+H, and moves the keyboard).
key_read='wl_keyboard@[0-9]+\.(enter\(|key\([0-9]+, [0-9]+, [0-9]+, 1\))'
press_key() {
    local before
    before=$(count_in_log "$key_read")
    xdotool keydown "$1"
    wait_for 5 grows_in_log "$key_read" "$before" || fail "the program read nothing of $1 (see $log)"
    xdotool keyup "$1"
}

# The surface of the program's toplevel window number $1 (1 the title screen, 2 the first screen
# shown over it, ..., $ the last), in the order they took the role.
toplevel_surface() {
    grep -Eo 'get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+' "$log" |
        sed -n "$1s/.*, //p"
}

# The keyboard came to a surface so many times.
keyboard_entered() { (($(grep -c "wl_keyboard@[0-9]*\.enter([0-9]*, $2," "$log") >= $1)); }

# The title screen has the keyboard.
title_with_keyboard() {
    wait_for 60 grep -q 'wl_keyboard@[0-9]*\.enter(' "$log" ||
        fail "the title screen did not get the keyboard (see $log)"
}

# A key opens a screen over the title screen: pressed until the program asks for a window of the
# title screen's (the compositor's keyboard focus comes a moment after the map).
open_screen() {
    local owned='xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@' before attempt
    before=$(count_in_log "$owned")
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        xdotool key "$1"
        wait_for 2 grows_in_log "$owned" "$before" && return 0
    done
    fail "$1 did not open a window of the title screen's (see $log)"
}

# sway's windows of the program, one a line in the order they were made (sway numbers its
# containers so, and lists the scratchpad's first): its container's id, whether it shows, whether
# it has the focus, its surface's size ("geometry") and the size sway gives it ("window_rect"):
# "id visible focused width height given_width given_height".
sway_windows() {
    swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "io.github.tavroli.Bushema":
        g, r = node["geometry"], node["window_rect"]
        print(node["id"], int(bool(node.get("visible"))), int(node["focused"]),
              g["width"], g["height"], r["width"], r["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' | sort -n
}
sway_window_count() { (($(sway_windows | wc -l) == $1)); }

# KWin's own view of the program's windows, asked of its scripting: a line "active CAPTION" for
# the active window if it is the program's, "window CAPTION" for each other one. KWin writes what
# its scripts print into its log.
kwin_windows() {
    # Named by the clock: each look runs in a subshell of its own, where no count would last.
    local mark="tavroli-look-${EPOCHREALTIME//[!0-9]/}"
    local script=$ARTIFACTS/$mark.js
    cat >"$script" <<SCRIPT
for (const window of workspace.clientList())
    if (window.resourceClass == "io.github.tavroli.Bushema")
        print("$mark " + (window == workspace.activeClient ? "active" : "window") + " " + window.caption);
print("$mark end");
SCRIPT
    local call=(dbus-send "--bus=$desktop_bus" --print-reply --dest=org.kde.KWin /Scripting)
    "${call[@]}" org.kde.kwin.Scripting.loadScript "string:$script" "string:$mark" >/dev/null
    "${call[@]}" org.kde.kwin.Scripting.start >/dev/null
    wait_for 5 grep -q "$mark end" "$wm_log" || fail "KWin did not run its script (see $wm_log)"
    "${call[@]}" org.kde.kwin.Scripting.unloadScript "string:$mark" >/dev/null
    rm -f "$script"
    grep -a "^js: $mark " "$wm_log" | grep -v " end$" | sed "s/^js: $mark //"
}

# The size of the board's window as the program last gave it to the compositor (its window
# geometry), "width height": the board's surface is the second to take a toplevel's role.
board_geometry() {
    local surface
    surface=$(grep -Eo 'get_xdg_surface\(new id xdg_surface@[0-9]+' "$log" | sed -n '2s/.*@//p')
    [[ -n $surface ]] || return 1
    grep -Eo "xdg_surface@$surface\.set_window_geometry\([0-9]+, [0-9]+, [0-9]+, [0-9]+" "$log" |
        tail -n 1 | sed -E 's/.*, ([0-9]+), ([0-9]+)$/\1 \2/'
}

# The board's window holds its paint box's frame, as far right and down as the layout puts it:
# not a board cut to its designed size with scroll bars, a cell and a half by two.
board_geometry_whole() {
    local left top width height w h
    read -r left top width height <<<"${box[Form2.PaintBox1]}"
    read -r w h < <(board_geometry) || return 1
    ((w >= left + width && h >= top + height))
}

# The board's client area on the screen, in ox and oy, from a screenshot, wherever the compositor
# put the window: the grid's horizontal lines run from its left edge, the vertical ones from its
# top (the paint box begins left of the client area and above it). Looked for below the title
# bars, whose icon draws a small board.
find_board() {
    local left top columns
    screenshot "$1"
    read -r left _ < <(ink_box "$1" 0 40 1024 728 "#$purple") || return 1
    read -r -a columns <<<"$grid_columns"
    read -r _ top _ < <(ink_box "$1" $((left + columns[0])) 0 1 768 "#$purple") || return 1
    ox=$left oy=$top
}

# Whether a cell of the board holds a mark of the colour, in the last screenshot find_board took.
cell_holds() {
    local x y
    read -r x y < <(cell_corner "$2")
    [[ -n $(ink_box "$1" $((ox + x + 12)) $((oy + y + 12)) $((cell_width - 24)) $((cell_height - 24)) "#$3") ]]
}

# The size of each frame the program showed of its toplevel window number $1 (as toplevel_surface
# counts them), "width height" a line, first to last: its window geometry in force at each commit
# of a buffer. The compositor shows nothing of a window before its first such commit.
toplevel_frames() {
    python3 - "$log" "$1" <<'PARSE'
import re, sys
wanted, made, geometry, attached, window_of = int(sys.argv[2]), 0, {}, {}, {}
for line in open(sys.argv[1], errors="replace"):
    if m := re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)", line):
        made += 1  # ids are used again once freed: a role taken is a new window
        window_of[m[1]] = window_of[m[2]] = made
        geometry[made], attached[made] = None, False
    elif m := re.search(r"-> xdg_surface@(\d+)\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", line):
        if m[1] in window_of:
            geometry[window_of[m[1]]] = (m[2], m[3])
    elif m := re.search(r"-> wl_surface@(\d+)\.attach\((\S+),", line):
        if m[1] in window_of:
            attached[window_of[m[1]]] = m[2] != "nil"
    elif m := re.search(r"-> wl_surface@(\d+)\.commit\(\)", line):
        window = window_of.get(m[1])
        if window == wanted and attached[window] and geometry[window]:
            print(*geometry[window])
        if window:
            attached[window] = False
PARSE
}

# The output's size, "width height", as the compositor told the program: with no panel, the work
# area of a window that asks to be maximized.
output_size() {
    grep -Eo 'wl_output@[0-9]+\.mode\([0-9]*[13], [0-9]+, [0-9]+' "$log" | tail -n 1 |
        sed -E 's/.*\(([0-9]+), ([0-9]+), ([0-9]+)$/\2 \3/'
}

# Every frame shown of the screen, the toplevel window number $2, holds the work area $3 x $4,
# the first one too: not cut to its designed size while the program waits a second for a maximize
# that the compositor has already refused.
# shellcheck disable=SC2317 # last_whole, placing_over and more_frames are run by wait_for
whole_from_its_first_frame() {
    local screen=$1 window=$2 area_w=$3 area_h=$4 frames w h
    last_whole() {
        read -r w h < <(toplevel_frames "$window" | tail -n 1) || return 1
        ((w >= area_w && h >= area_h))
    }
    wait_for 10 last_whole ||
        fail "the $screen screen never filled the work area's $area_w x $area_h (frames: $(toplevel_frames "$window" | tr ' \n' 'x '); see $log)"
    # Once the program's own placing time is over (its window trace says the size settled), and
    # the size it then asks for, if any, is shown: no later frame of its own making is left out.
    placing_over() { grep -q '^size showing settled' "$trace"; }
    wait_for 5 placing_over || fail "the $screen screen's placing time never ended (see $trace)"
    if sed -n '/^size showing settled/,$p' "$trace" | grep -qE '^answer .*(designed-size|work-area)'; then
        frames=$(toplevel_frames "$window" | wc -l)
        more_frames() { (($(toplevel_frames "$window" | wc -l) > frames)); }
        wait_for 5 more_frames || fail "the $screen screen showed no frame of the size it asked for (see $log)"
    fi
    frames=$(toplevel_frames "$window")
    while read -r w h; do
        ((w >= area_w && h >= area_h)) ||
            fail "the $screen screen showed a frame of $w x $h, short of the work area's $area_w x $area_h (frames: $(tr ' \n' 'x ' <<<"$frames"); see $log)"
    done <<<"$frames"
}

# The checks that the waits run are functions of each journey's own.
# shellcheck disable=SC2317
journey() {
    log=$ARTIFACTS/$1.log
    case $1 in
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
        journey_pids+=($!)
        wait_for 30 test -S "$runtime/tavroli" || fail "weston did not start"
        in_session WAYLAND_DISPLAY=tavroli WAYLAND_DEBUG=client "$APP" >"$log" 2>&1 &
        app=$!
        journey_pids+=("$app")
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
    mutter-wayland | enter-esc)
        # Natively under mutter (or another desktop) as a Wayland compositor, its output a window of
        # an X server that xdotool drives: the title screen asks to be maximized and is; Enter opens
        # the board, which belongs to the title screen; Esc reaches the board and ends the program.
        start_wayland_app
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
    mutter-wayland-minimize | minimize)
        # Under mutter on Wayland (and GNOME Shell) the compositor's own minimize key (Super+H)
        # minimizes the board or the rules screen and tells the program nothing of it: the title
        # screen is all there is. A click there brings the board back with its game, Esc there the
        # rules screen (and does not end the program); either has the keyboard again, and Esc on it
        # ends the program as ever.
        # The windows lie below GNOME Shell's top bar, and the compositor tells the program where
        # the pointer is within them.
        shell_bar=0
        [[ $WM != gnome-shell-wayland ]] || shell_bar=32
        # The click once the compositor has told the program where the pointer went: a button
        # pressed sooner lands where the pointer was.
        pointer_at() {
            grep -E 'wl_pointer@[0-9]+\.(motion|enter)\(' "$log" | tail -n 1 | grep -Eq ", $1\.0+, $2\.0+\)"
        }
        click_at() {
            xdotool mousemove "$1" "$2"
            wait_for 5 pointer_at "$1" $(($2 - shell_bar)) || fail "the pointer did not reach $1,$2 (see $log)"
            local press='wl_pointer@[0-9]+\.button\([0-9]+, [0-9]+, 272, 1\)' before
            before=$(count_in_log "$press")
            xdotool mousedown 1
            wait_for 5 grows_in_log "$press" "$before" || fail "the program did not read the press at $1,$2 (see $log)"
            xdotool mouseup 1
        }
        # The screen below the windows' title bars (the client area of a maximized window, 30 pixels
        # down), and whether the colour that only the screen that shows draws lies in it.
        below_bar=(0 $((40 + shell_bar)) 1024 $((728 - shell_bar)))
        shows() {
            screenshot "$1"
            [[ -n $(ink_box "$1" "${below_bar[@]}" "#$2") ]]
        }
        gone() { ! shows "$1" "$2"; }
        # The picture below the title bars is the one saved before.
        same_picture() {
            screenshot "$1-now"
            [[ $(compare -metric AE "$ARTIFACTS/$1-now.png[${below_bar[2]}x${below_bar[3]}+${below_bar[0]}+${below_bar[1]}]" \
                "$ARTIFACTS/$1.png[${below_bar[2]}x${below_bar[3]}+${below_bar[0]}+${below_bar[1]}]" null: 2>&1) == 0 ]]
        }
        # The board brought back by a click on the title screen, the rules screen by Esc there; the
        # close button of the title screen's frame does not end the program, and a click on the title
        # screen (or on the board, if the close brought it back) leaves the board showing.
        for run in "board click" "rules Escape" "board close"; do
            read -r screen back <<<"$run"
            name=$screen-$back
            log=$ARTIFACTS/$TEST_NAME-$name.log
            start_wayland_app
            title_with_keyboard
            key=${screen_key[$screen]} colour=${screen_colour[$screen]}
            gone "$name-title" "$colour" || fail "the title screen draws #$colour: no sign of the $screen screen"
            opened=0
            for _ in 1 2 3 4 5 6 7 8 9 10; do
                xdotool key "$key"
                if wait_for 2 shows "$name" "$colour"; then
                    opened=1
                    break
                fi
            done
            ((opened)) || fail "the $screen screen did not open (see $log)"
            # The screen's surface: the second that took the toplevel's role; the keyboard at it.
            surface=$(toplevel_surface 2)
            [[ -n $surface ]] || fail "no surface of the $screen screen (see $log)"
            wait_for 10 keyboard_entered 1 "$surface" || fail "the keyboard did not come to the $screen screen (see $log)"
            if [[ $screen == board ]]; then
                # A move of the person's: the click into the top left cell (the computer answers at
                # once).
                read -r column _ < <(ink_box "$name" 0 100 1024 1 "#$purple")
                read -r _ row _ < <(ink_box "$name" 100 40 1 728 "#$purple")
                read -r -a columns <<<"$grid_columns"
                read -r -a rows <<<"$grid_rows"
                ox=$((column - columns[0]))
                oy=$((row - rows[0]))
                # mutter nested in Xvfb sends the newly mapped board no pointer motion until a button
                # has gone down and up once: a click first where the board's layout is not.
                xdotool mousemove 900 700 click 1
                read -r x y < <(cell_corner 0)
                click_at $((ox + x + 60)) $((oy + y + 60))
                wait_for 10 click_taken 0 || fail "the click into the board was not taken"
            fi
            # The pointer, which the compositor draws into the pictures, where the title screen will
            # be clicked.
            xdotool mousemove 900 600
            wait_for_still
            screenshot "$name-before"
            entered=$(grep -c "wl_keyboard@[0-9]*\.enter([0-9]*, $surface," "$log")
            # What the program asks of the compositor for the screen: mutter grants it or not by the
            # serial of the last input the program read, so the screen coming back at once depends on
            # how far the program has read. The asking is the program's own.
            activate="xdg_activation_v1@[0-9]+\.activate\(\"[^\"]*\", $surface\)"
            asked=$(count_in_log "$activate")
            # Held as a person holds it: released only once the program has read the keyboard's
            # coming to the title screen.
            press_key super+h
            wait_for 10 gone "$name-minimized" "$colour" || fail "Super+H did not minimize the $screen screen"
            wait_for_still
            (($(count_in_log "$activate") == asked)) ||
                fail "the program asked for the $screen screen back while nothing was pressed (see $log)"
            if [[ $back == close ]]; then
                # The frame Qt draws on Wayland: its close button 17 pixels in from the top right.
                click_at 1007 $((15 + shell_bar))
                wait_for_still
                ! program_ended || fail "the close button of the title screen ended the program"
                click_at 900 600
            elif [[ $back == click ]]; then
                click_at 900 600
            else
                press_key "$back"
            fi
            wait_for 10 same_picture "$name-before" ||
                fail "the $screen screen did not come back as it was (see $name-before.png, $name-before-now.png)"
            wait_for 10 keyboard_entered $((entered + 1)) "$surface" ||
                fail "the keyboard did not come back to the $screen screen (see $log)"
            press_key Escape
            expect_exit "${screen_exit[$screen]}"
        done
        ;;
    caption)
        # KWin's title bars say the program's name and nothing else: the board's and the rules
        # screen's while the title screen, of the same name, is up under them (KWin numbers a window
        # whose name another already has, on Wayland as on X), and the title screen's after them.
        start_wayland_app
        title_with_keyboard
        for screen in board rules; do
            open_screen "${screen_key[$screen]}"
            two_up() {
                local said
                said=$(kwin_windows)
                [[ $said == *active* && $(wc -l <<<"$said") == 2 ]]
            }
            wait_for 10 two_up || fail "KWin shows no active $screen screen of the program's: $(kwin_windows)"
            said=$(kwin_windows | sed -n 's/^active //p')
            [[ $said == "$caption" ]] || fail "the $screen screen's title bar says \"$said\""
            surface=$(toplevel_surface "$([[ $screen == board ]] && echo 2 || echo 3)")
            wait_for 10 keyboard_entered 1 "$surface" || fail "the keyboard did not come to the $screen screen (see $log)"
            if [[ $screen == board ]]; then
                press_key Tab # to "NEXT"
                press_key space
            else
                press_key Return # "OK"
            fi
            title_alone() { (($(kwin_windows | wc -l) == 1)); }
            wait_for 10 title_alone || fail "the $screen screen did not close: $(kwin_windows)"
            said=$(kwin_windows | sed 's/^[a-z]* //')
            [[ $said == "$caption" ]] || fail "after the $screen screen the title screen's title bar says \"$said\""
        done
        press_key Escape
        expect_exit "$ExitNormally"
        ;;
    tiles)
        # sway tiles the title screen, and it is drawn over its whole tile as a maximized one is.
        start_wayland_app
        title_with_keyboard
        # What the title screen draws: the size it last gave its surface (sway's own "geometry" is
        # the size a window first asked for, not the one it draws at).
        title_drawn() {
            local surface
            surface=$(grep -Eo 'get_xdg_surface\(new id xdg_surface@[0-9]+' "$log" | sed -n '1s/.*@//p')
            grep -Eo "xdg_surface@$surface\.set_window_geometry\(0, 0, [0-9]+, [0-9]+\)" "$log" |
                tail -n 1 | sed -E 's/.*, ([0-9]+), ([0-9]+)\)/\1 \2/'
        }
        title_fills_tile() { [[ -n $(title_drawn) && $(title_drawn) == "$(sway_windows | awk 'NR == 1 {print $6, $7}')" ]]; }
        wait_for 10 title_fills_tile ||
            fail "the title screen is drawn at $(title_drawn) in a tile of $(sway_windows | awk 'NR == 1 {print $6 " x " $7}')"
        press_key Escape
        expect_exit "$ExitNormally"
        ;;
    keys-to-board)
        # A key typed while the keyboard is on the blocked title screen (sway's activation marks a
        # window urgent rather than focus it) reaches the screen that shows: Esc ends the program
        # from the board.
        start_wayland_app
        title_with_keyboard
        open_screen Return
        wait_for 10 sway_window_count 2 || fail "sway shows no board"
        wait_for 10 keyboard_entered 1 "$(toplevel_surface 2)" || fail "the keyboard did not come to the board (see $log)"
        title_id=$(sway_windows | awk 'NR == 1 {print $1}')
        swaymsg "[con_id=$title_id] focus" >/dev/null
        wait_for 10 keyboard_entered 2 "$(toplevel_surface 1)" || fail "the keyboard did not come to the title screen (see $log)"
        press_key Escape
        wait_for 10 program_ended ||
            fail "Esc typed while the keyboard was on the title screen did not reach the board (sway: $(sway_windows | tr '\n' ';'))"
        expect_exit "$ExitFromBoard"
        ;;
    scratchpad)
        # sway's scratchpad, its stand-in for minimizing, hides the board and leaves the keyboard on
        # the title screen: the program is not stuck there. Esc either brings the board back or
        # reaches it; either way Esc then ends the program from the board.
        start_wayland_app
        title_with_keyboard
        open_screen Return
        wait_for 10 sway_window_count 2 || fail "sway shows no board"
        wait_for 10 keyboard_entered 1 "$(toplevel_surface 2)" || fail "the keyboard did not come to the board (see $log)"
        board_id=$(sway_windows | awk 'NR == 2 {print $1}')
        swaymsg "[con_id=$board_id] move scratchpad" >/dev/null
        wait_for 10 keyboard_entered 2 "$(toplevel_surface 1)" || fail "the keyboard did not come to the title screen (see $log)"
        press_key Escape
        board_back() { program_ended || sway_windows | awk 'NR > 1 && $2 == 1 {found = 1} END {exit !found}'; }
        wait_for 10 board_back ||
            fail "the board stayed in the scratchpad and Esc on the title screen did nothing (sway: $(sway_windows | tr '\n' ';'))"
        if ! program_ended; then
            wait_for 10 keyboard_entered 2 "$(toplevel_surface '$')" ||
                fail "the keyboard did not come back to the board (see $log)"
            press_key Escape
        fi
        expect_exit "$ExitFromBoard"
        ;;
    whole-at-once)
        # Where the compositor grants no maximize (sway floats an owned window, cage shows it at its
        # own size), the board and the rules screen fill the work area from their first frame.
        for screen in board rules; do
            log=$ARTIFACTS/$TEST_NAME-whole-$screen.log
            start_wayland_app
            title_with_keyboard
            read -r area_w area_h < <(output_size)
            [[ -n $area_w ]] || fail "the compositor told the program no output's size (see $log)"
            open_screen "${screen_key[$screen]}"
            whole_from_its_first_frame "$screen" 2 "$area_w" "$area_h"
            wait_for 10 keyboard_entered 1 "$(toplevel_surface 2)" || fail "the keyboard did not come to the $screen screen (see $log)"
            press_key Escape
            expect_exit "${screen_exit[$screen]}"
        done
        ;;
    board-size)
        # The board opens whole, where the compositor grants no maximize (sway floats it, cage shows
        # it centred, each at the size it asks for) as where it does.
        start_wayland_app
        title_with_keyboard
        open_screen Return
        read -r left top width height <<<"${box[Form2.PaintBox1]}"
        wait_for 10 board_geometry_whole ||
            fail "the board is $(board_geometry | tr ' ' x), cut short of its paint box's $((left + width))x$((top + height)) (see $log)"
        press_key Escape
        expect_exit "$ExitFromBoard"
        ;;
    digit-ahead)
        # Enter and a digit at once on the title screen: the digit plays its cell on the board that
        # Enter opened, though the compositor hands the board the keyboard only after it maps it.
        start_wayland_app
        title_with_keyboard
        xdotool key --delay 0 Return 6 # the middle row's right cell
        wait_for 10 board_geometry_whole || fail "the board did not open whole (see $log)"
        played() { find_board digit-ahead && cell_holds digit-ahead 5 "$cyan"; }
        wait_for 10 played || fail "the digit typed with Enter did not play its cell (see digit-ahead.png, $log)"
        press_key Escape
        expect_exit "$ExitFromBoard"
        ;;
    enter-ahead)
        # Enter typed while the program is busy with NEXT (stopped here, as under a heavy load) opens
        # the next board once the program is through with NEXT.
        start_wayland_app
        title_with_keyboard
        open_screen Return
        wait_for 10 keyboard_entered 1 "$(toplevel_surface 2)" || fail "the keyboard did not come to the board (see $log)"
        wait_for 10 board_geometry_whole || fail "the board did not open whole (see $log)"
        first_game() { find_board enter-ahead-first && cell_holds enter-ahead-first 4 "$green"; }
        wait_for 10 first_game || fail "no board with the computer's opening cross (see enter-ahead-first.png)"
        # mutter nested in Xvfb sends a newly mapped window no pointer motion until a button has gone
        # down and up once: a click first where nothing lies, then the pointer onto NEXT, read.
        xdotool mousemove 1020 760 click 1
        moved='wl_pointer@[0-9]+\.(motion|enter)\('
        before=$(count_in_log "$moved")
        read -r x y w h <<<"${box[Form2.Button1]}"
        xdotool mousemove $((ox + x + w / 2)) $((oy + y + h / 2))
        wait_for 5 grows_in_log "$moved" "$before" || fail "the program did not read the pointer onto NEXT (see $log)"
        kill -STOP "$app_pid"
        xdotool click 1 key Return
        kill -CONT "$app_pid"
        # The next game's board: the person has the crosses, and the centre is free.
        next_game() {
            find_board enter-ahead && ! cell_holds enter-ahead 4 "$green" &&
                ! cell_holds enter-ahead 5 "$cyan"
        }
        wait_for 10 next_game || fail "Enter typed with NEXT did not open the next board (see enter-ahead.png, $log)"
        press_key Escape
        expect_exit "$ExitFromBoard"
        ;;
    *)
        fail "unknown journey $TEST_NAME"
        ;;
    esac
}

# mutter's journeys under mutter unless WM names another Wayland desktop; every desktop's
# journeys share one session of it.
case $1 in
mutter-wayland*) on_wayland || WM=mutter-wayland ;;
esac
! on_wayland || start_x
run_journeys journey "$@"
