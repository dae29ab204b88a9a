# Helpers for driving the real binary in a real X server (Xvfb) under a window manager.
# shellcheck shell=bash
# The scale, $SCALE, may be a fraction written as one (3/2): it is multiplied by as written ($s).
# shellcheck disable=SC2004
set -euo pipefail

xvfb_pid=
wm_pid=
wm_log=
app_pid=

fail() {
    echo "FAIL: ${journey_said:-}$*" >&2
    # A window manager that died leaves windows mapped and none active: say so, with its last words.
    if [[ -n ${wm_pid:-} ]] && ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "the window manager $WM is no longer running; its log ends: $(tail -n 5 "$wm_log")" >&2
    fi
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "$ARTIFACTS/failure-${TEST_NAME:-e2e}.png" 2>/dev/null || true
    fi
    exit 1
}

# Polls a command every 50 ms until it succeeds, for at most $1 seconds of the clock (a look may
# itself take a while: a screenshot). The pause is the poll's interval, between two looks at what
# is awaited.
wait_for() {
    local seconds=$1
    shift
    local end=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
    while true; do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        ((${EPOCHREALTIME//[!0-9]/} < end)) || return 1
        sleep 0.05
    done
}

# Device pixels to a pixel of the layout: Qt's scale factor, as the program runs under it. A
# fraction is written as one (3/2): the checks and clicks multiply by it as written, in whole
# numbers, and so round down.
SCALE=${SCALE:-${QT_SCALE_FACTOR:-1}}

# The window manager of the journeys: openbox unless WM names another. On X: mutter, kwin, xfwm4,
# i3, icewm, fluxbox, muffin, marco, or none (no window manager at all, as in a kiosk or an xinit
# session). On Wayland, each compositor's output a window of the X server, the program its Wayland
# client: mutter-wayland, gnome-shell-wayland, kwin-wayland, sway and cage. Each runs in a session
# of its own under a temporary folder: its home, runtime and configuration folders, so that
# nothing is written to the user's.
WM=${WM:-openbox}
# The test's screenshots and logs, in a folder of its own (ctest names one for each test): tests
# run side by side, and the waits compare scratch screenshots of the test's own screen.
ARTIFACTS=${ARTIFACTS:-$PWD/artifacts/$WM.${TEST_NAME:-e2e}}
mkdir -p "$ARTIFACTS"
# The window trace start_app has the program append to holds this run's starts only.
rm -f "$ARTIFACTS"/*-window.trace
session=$(mktemp -d)
export HOME=$session/home XDG_RUNTIME_DIR=$session/runtime XDG_CONFIG_HOME=$session/config \
    XDG_CACHE_HOME=$session/cache XDG_DATA_HOME=$session/data
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
# The desktops' settings in memory: the defaults, whatever the user's settings say.
export GSETTINGS_BACKEND=memory

cleanup() {
    local pid
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
        if [[ -n $pid ]]; then
            # The window manager leads a process group of its own: its session bus with it.
            kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
            kill -CONT "$pid" 2>/dev/null || true # a journey may have stopped the program
            wait "$pid" 2>/dev/null || true
            # The whole group ended before the X server does: KWin, its X server gone while it
            # ends, crashes and starts itself again on the same display.
            [[ $pid != "$wm_pid" ]] || wait_for 5 group_ended "$pid" || true
        fi
    done
    rm -rf "$session" 2>/dev/null || true
}
group_ended() { ! kill -0 -- "-$1" 2>/dev/null; }
trap cleanup EXIT
# A command that fails outside a check ends the script (set -e), or the journey, without a word:
# say which, and where. Failures inside subshells below a journey's are a check's own (a poll that
# has not yet passed, say).
journey_level=0
said_failure() {
    ((BASH_SUBSHELL > journey_level)) ||
        echo "FAIL: \"$BASH_COMMAND\" ended with $1 (line $2 of ${3##*/})" >&2
}
set -E
trap 'said_failure $? $LINENO "${BASH_SOURCE[0]}"' ERR

# Runs journeys one after the other under the one window manager session, each as the command $1
# with the journey's name, in a subshell of its own: a journey's failure ends the journey and the
# program it started (and whatever it put in journey_pids), and the next one starts. Fails once
# all have run if any failed, and names them.
journey_pids=()
run_journeys() {
    local run=$1 each status failed=() journey_said=
    shift
    for each in "$@"; do
        (($# == 1)) || journey_said="$each: "
        trap - ERR
        set +e
        (
            set -e
            trap 'said_failure $? $LINENO "${BASH_SOURCE[0]}"' ERR
            trap end_journey EXIT
            journey_level=$BASH_SUBSHELL
            TEST_NAME=$each "$run" "$each"
            echo "ok: $each"
        )
        status=$?
        set -e
        trap 'said_failure $? $LINENO "${BASH_SOURCE[0]}"' ERR
        ((status == 0)) || failed+=("$each")
    done
    if ((${#failed[@]})); then
        (($# == 1)) || echo "FAIL: under $WM, ${#failed[@]} of $# journeys failed: ${failed[*]}" >&2
        exit 1
    fi
}

end_journey() {
    local pid
    for pid in "$app_pid" "${journey_pids[@]}"; do
        [[ -n $pid ]] || continue
        kill "$pid" 2>/dev/null || true
        kill -CONT "$pid" 2>/dev/null || true # a journey may have stopped the program
        wait "$pid" 2>/dev/null || true
    done
}

# Starts a virtual X server and a window manager on it, and exports DISPLAY. Either may fail to
# come up on a loaded machine (the server losing a race for a display number, the window manager
# dying early): each is tried three times, and a failure shows what they printed.
start_x() {
    local attempt logs=$ARTIFACTS/${TEST_NAME:-e2e}
    wm_log=$logs-$WM.log
    for attempt in 1 2 3; do
        start_server "$logs-xvfb.log" && break
        ((attempt < 3)) || fail "the X server did not start: $(tail -n 5 "$logs-xvfb.log")"
    done
    for attempt in 1 2 3; do
        start_wm >"$wm_log" 2>&1
        wait_for 30 wm_settled || true
        if wm_running >/dev/null 2>&1; then
            if on_wayland; then
                # An absolute path: sway's and cage's sockets lie in their user's runtime folder.
                WAYLAND_DISPLAY=$(wayland_socket)
                export WAYLAND_DISPLAY
                if [[ $WM == sway ]]; then
                    SWAYSOCK=$(echo "$compositor_runtime"/sway-ipc.*.sock)
                    export SWAYSOCK
                elif [[ $WM == gnome-shell-wayland ]]; then
                    wait_for 30 overview_closed || fail "GNOME Shell's overview did not close"
                    wait_for_still
                fi
            elif [[ $WM != none ]]; then
                # Not a failure of the program's: the journey's own waits judge its windows.
                wm_takes_windows ||
                    echo "note: the window manager $WM did not activate a probe window in 10 s" >&2
            fi
            return 0
        fi
        kill -- "-$wm_pid" 2>/dev/null || true
        wm_pid=
    done
    fail "the window manager $WM did not start: $(tail -n 5 "$logs-$WM.log")"
}

# The journeys' desktop runs natively on Wayland.
on_wayland() { [[ $WM == *-wayland || $WM == sway || $WM == cage ]]; }

# Starts the window manager in a process group of its own, in wm_pid; with none, nothing.
start_wm() {
    local command
    case $WM in
    none) return 0 ;;
    openbox) command=(openbox) ;;
    mutter) command=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
    kwin) command=(dbus-run-session -- kwin_x11 --replace) ;;
    xfwm4) command=(dbus-run-session -- xfwm4 --replace) ;;
    # Without a configuration of the user's, i3 starts a wizard that asks for one, and a bar.
    i3)
        mkdir -p "$XDG_CONFIG_HOME/i3"
        grep -v '^exec' /etc/i3/config | sed '/^bar {/,/^}/d' >"$XDG_CONFIG_HOME/i3/config"
        command=(i3)
        ;;
    # Their task bars with the task list, without a clock or a load meter: the waits for a
    # screen that holds still look at the whole screen.
    icewm)
        mkdir -p "$HOME/.icewm"
        printf '%s=0\n' TaskBarShowClock TaskBarShowCPUStatus TaskBarShowNetStatus \
            TaskBarShowMEMStatus TaskBarShowMailboxStatus TaskBarShowAPMStatus >"$HOME/.icewm/preferences"
        command=(env "ICEWM_PRIVCFG=$HOME/.icewm" icewm)
        ;;
    fluxbox)
        mkdir -p "$HOME/.fluxbox"
        echo 'session.screen0.toolbar.tools: prevworkspace, workspacename, nextworkspace, iconbar' \
            >"$HOME/.fluxbox/init"
        # Its style's wallpaper needs a program to set it, and a window says so when none is there.
        echo 'background: none' >"$HOME/.fluxbox/overlay"
        command=(fluxbox)
        ;;
    # Each aborts at start without its desktop's settings schemas (Cinnamon's, MATE's).
    muffin) command=(dbus-run-session -- muffin --replace) ;;
    marco) command=(dbus-run-session -- marco --replace) ;;
    mutter-wayland)
        export WAYLAND_DISPLAY=tavroli-mutter
        command=(env "MUTTER_DEBUG_DUMMY_MODE_SPECS=$screen_size" dbus-run-session -- mutter --wayland
            --nested --no-x11 "--wayland-display=$WAYLAND_DISPLAY")
        ;;
    # GNOME Shell ends at start without a system bus, which its login manager client asks for: a
    # private one stands in for it.
    # Its notices of the session (no display manager, a privileged user) stay over the windows'
    # tops while no one touches the keyboard: its settings in a file of the session's, without
    # notices.
    gnome-shell-wayland)
        export WAYLAND_DISPLAY=tavroli-gnome-shell
        mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
        printf '[org/gnome/desktop/notifications]\nshow-banners=false\n' \
            >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
        command=(env "MUTTER_DEBUG_DUMMY_MODE_SPECS=$screen_size" GSETTINGS_BACKEND=keyfile
            "${with_buses[@]}" gnome-shell --nested
            --wayland --no-x11 "--wayland-display=$WAYLAND_DISPLAY")
        ;;
    # kwin_wayland carries a file capability (to raise its scheduling priority), and a program
    # that does cannot start here: a copy of it carries none.
    kwin-wayland)
        export WAYLAND_DISPLAY=tavroli-kwin
        cp /usr/bin/kwin_wayland "$session/kwin_wayland"
        command=("${with_buses[@]}" "$session/kwin_wayland" --x11-display "$DISPLAY"
            --socket "$WAYLAND_DISPLAY" --width "$screen_w" --height "$screen_h")
        ;;
    sway | cage) compositor_as_user ;;
    *) fail "unknown window manager $WM" ;;
    esac
    setsid "${command[@]}" &
    wm_pid=$!
}

# Runs a command with a session bus of its own and a system bus standing in for the machine's,
# both in its process group; a journey talks to the desktop on $desktop_bus.
# shellcheck disable=SC2016 # the inner shell expands them
with_buses=(bash -c 'for bus in system session; do
        dbus-daemon --session --nofork --nopidfile --address="unix:path=$0/$bus-bus" &
    done
    # Both buses listening, polled for at most 10 s: without them the desktop fails at once.
    for _ in {1..200}; do [[ -S $0/system-bus && -S $0/session-bus ]] && break; sleep 0.05; done
    DBUS_SYSTEM_BUS_ADDRESS=unix:path=$0/system-bus DBUS_SESSION_BUS_ADDRESS=unix:path=$0/session-bus \
        exec "$@"' "$session")
desktop_bus=unix:path=$session/session-bus

# GNOME Shell opens its overview once it has started, which keeps the keyboard from windows; a
# person closes it. It says so in its log.
overview_closed() {
    grep -q 'GNOME Shell started' "$wm_log" || return 1
    dbus-send "--bus=$desktop_bus" --print-reply --dest=org.gnome.Shell /org/gnome/Shell \
        org.freedesktop.DBus.Properties.Set string:org.gnome.Shell string:OverviewActive \
        variant:boolean:false || return 1
    dbus-send "--bus=$desktop_bus" --print-reply --dest=org.gnome.Shell /org/gnome/Shell \
        org.freedesktop.DBus.Properties.Get string:org.gnome.Shell string:OverviewActive |
        grep -q 'boolean false'
}

# sway and cage refuse to run as root: there, they run as a user of their own (created if
# missing), in a runtime folder that user owns; root, the program's user, reaches their sockets
# all the same. Both draw without a GPU into a window of the X server. cage shows one program
# and ends with it: its own is one that waits, and the program joins it as a second client.
compositor_as_user() {
    local user=tavroli-desktop run=()
    compositor_home=$session/compositor
    compositor_runtime=$compositor_home/runtime
    mkdir -p "$compositor_home/config/sway" "$compositor_runtime"
    # sway's own defaults, without its bar and the session's extras: a wallpaper that Debian
    # ships apart (sway names it a configuration error, in a bar over the windows) and Xwayland.
    {
        sed -e '/^bar {/,/^}/d' -e '/^output .* bg /d' -e '/^include /d' /etc/sway/config
        echo "xwayland disable"
    } >"$compositor_home/config/sway/config"
    chmod 700 "$compositor_runtime"
    if ((EUID == 0)); then
        id -u "$user" >/dev/null 2>&1 ||
            useradd --system --user-group --no-create-home --shell /usr/sbin/nologin "$user" ||
            id -u "$user" >/dev/null # another test created it meanwhile
        chmod 711 "$session"
        chown -R "$user:$user" "$compositor_home"
        run=(setpriv "--reuid=$user" "--regid=$user" --clear-groups)
    fi
    local compositor=(sway)
    [[ $WM == cage ]] && compositor=(cage -- sleep infinity)
    command=("${run[@]}" env "HOME=$compositor_home" "XDG_RUNTIME_DIR=$compositor_runtime"
        "XDG_CONFIG_HOME=$compositor_home/config" WLR_BACKENDS=x11 WLR_RENDERER=pixman
        WLR_X11_OUTPUTS=1 "${compositor[@]}")
}

# The path of the compositor's Wayland socket, once it listens.
wayland_socket() {
    local socket
    case $WM in
    sway | cage)
        for socket in "$compositor_runtime"/wayland-*; do
            [[ -S $socket ]] && echo "$socket" && return 0
        done
        return 1
        ;;
    *) test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && echo "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ;;
    esac
}

# The window manager runs and is ready for windows: it named itself on the root window, or (a
# Wayland compositor) its socket is there. With none, the X server is all there is.
wm_running() {
    [[ $WM == none ]] && return 0
    kill -0 "$wm_pid" || return 1
    if on_wayland; then
        wayland_socket && { [[ $WM != sway ]] || compgen -G "$compositor_runtime/sway-ipc.*.sock"; }
    else
        wmctrl -m
    fi
}

probe_active() {
    local window
    window=$(xdotool search --name '^tavroli-probe$' 2>/dev/null | head -n 1)
    [[ -n $window && $(xdotool getactivewindow 2>/dev/null) == "$window" ]]
}

probe_gone() { ! xdotool search --name '^tavroli-probe$' >/dev/null 2>&1; }

# The window manager has taken charge: a window mapped now is managed and activated. Some name
# themselves on the root window a moment before (xfwm4, KWin), and a window mapped meanwhile is
# managed later but never activated: the journey's first wait would fail.
wm_takes_windows() {
    local probe_pid taken=1
    xev -name tavroli-probe >/dev/null 2>&1 &
    probe_pid=$!
    wait_for 10 probe_active && taken=0
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
    wait_for 10 probe_gone || true
    return $taken
}

# The screen the sessions run on, "WIDTHxHEIGHT" (1024x768 unless a test names another), and
# its width and height; the X server's and the nested compositors' alike.
screen_size=${SCREEN:-1024x768}
screen_w=${screen_size%x*} screen_h=${screen_size#*x}

# The X server's command, but its display and the options every server takes: Xvfb with one
# screen, unless a script names another.
x_server=(Xvfb -screen 0 "${screen_size}x24")

# Starts the server, its output in the file $1; fails when it does not take connections.
start_server() {
    local log=$1 fifo number=
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # A display number drawn at random, not the lowest free one (Xvfb's own choice): that one is
    # the number a test that just ended had, and a client of that test that outlives its server
    # (KWin, started again by its crash handler) connects to whichever server has it next. Xvfb
    # writes the number once it listens, and nothing if another server has it.
    "${x_server[@]}" ":$((RANDOM % 30000 + 100))" -displayfd 3 -nolisten tcp 3>"$fifo" >"$log" 2>&1 &
    xvfb_pid=$!
    read -r number <"$fifo" || true
    rm -f "$fifo"
    if [[ -z $number ]] || ! DISPLAY=:$number wait_for 10 xdpyinfo; then
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
        return 1
    fi
    export DISPLAY=:$number
}

# The window manager named itself on the root window, or it has ended.
wm_settled() {
    wm_running || ! kill -0 "$wm_pid"
}

# RUNNER, if set, is a command the binary is started under (valgrind, ...); app_arguments go to
# the binary.
app_arguments=()
start_app() {
    # What the window policy is told goes beside the log, so that a failure can be read from it.
    TAVROLI_WINDOW_TRACE=${TAVROLI_WINDOW_TRACE:-$ARTIFACTS/${TEST_NAME:-e2e}-window.trace} \
        ${RUNNER:-} "$APP" "${app_arguments[@]}" >"$ARTIFACTS/${TEST_NAME:-e2e}.log" 2>&1 &
    app_pid=$!
}

# Facts of the program, from their source: the lettering tool ($LETTERING) builds the real forms
# and answers. Asked once, in one start of it, when a script first needs them: the colours as
# rrggbb, the components' boxes ("x y width height" in box[FORM.COMPONENT]), the forms' designed
# client sizes (client_w[FORM], client_h[FORM]), the board's cells and grid lines as its own
# paint draws them, the exit codes by the names the program gives them, the windows' caption, and
# where each label's letters land (letters[NAME], see lettering()).
facts_loaded=0
# shellcheck disable=SC2034 # read by the scripts that source this one
declare -A box client_w client_h letters
# shellcheck disable=SC2034
declare yellow='' red='' credit1_colour='' credit2_colour='' green='' purple='' cyan='' navy='' \
    memo_colour='' caption='' cell_size='' grid_columns='' grid_rows='' ExitNormally='' \
    ExitFromBoard='' ExitFromRules='' ExitNoDisplay='' ok_glyph='' cancel_glyph='' help_glyph=''
# The two screens the title screen opens, by the journeys' names for them (board, rules): the key
# there that opens each, its form, the colour that shows it is up (the board's grid, the rules'
# text), and the exit code Esc on it ends the program with. The last two once load_facts has run.
# shellcheck disable=SC2034
declare -A screen_key=([board]=Return [rules]=h) screen_form=([board]=Form2 [rules]=Form3) \
    screen_colour=() screen_exit=()
load_facts() {
    ((facts_loaded)) && return 0
    local component form label
    local -A client
    local facts=(
        yellow "colour Form1"
        red "colour Form1 Label1 Font.Color"
        credit1_colour "colour Form1 Label2 Font.Color"
        credit2_colour "colour Form1 Label4 Font.Color"
        green "colour MarksColour"
        purple "colour BoardLinesColour"
        ok_glyph "colour CheckGlyphColour"
        cancel_glyph "colour CrossGlyphColour"
        help_glyph "colour QuestionGlyphColour"
        cyan "colour Form2 PaintBox1"
        navy "colour Form3 Memo1 Font.Color"
        memo_colour "colour Form3 Memo1"
        caption "caption Form1"
        cell_size cell-size
        grid_columns "grid columns"
        grid_rows "grid rows"
        ExitNormally "exit-code ExitNormally"
        ExitFromBoard "exit-code ExitFromBoard"
        ExitFromRules "exit-code ExitFromRules"
        ExitNoDisplay "exit-code ExitNoDisplay"
    )
    for component in Form1.BitBtn1 Form1.BitBtn2 Form1.BitBtn3 Form1.Label1 Form1.Label2 \
        Form1.Label4 Form1.Label5 Form2.PaintBox1 Form2.Label1 Form2.BitBtn2 Form2.Button1 \
        Form3.Memo1 Form3.BitBtn1 Form3.BitBtn2; do
        facts+=("box[$component]" "box ${component/./ }")
    done
    for form in Form1 Form2 Form3; do
        facts+=("client[$form]" "client-size $form")
    done
    for label in title1 title2 credit1 credit2 won lost draw; do
        facts+=("letters[$label]" "letters $label")
    done
    local questions=() i answers
    for ((i = 1; i < ${#facts[@]}; i += 2)); do
        questions+=("${facts[i]}")
    done
    answers=$("$LETTERING" ask "${questions[@]}") || fail "the lettering tool did not answer"
    local -a lines
    mapfile -t lines <<<"$answers"
    ((${#lines[@]} == ${#questions[@]})) || fail "the lettering tool answered ${#lines[@]} of ${#questions[@]} questions"
    for ((i = 0; i < ${#questions[@]}; i++)); do
        local value=${lines[i]}
        [[ ${questions[i]} == colour* ]] && value=${value#\#}
        # shellcheck disable=SC2229 # the name is the fact's variable (or array element)
        printf -v "${facts[2 * i]}" '%s' "$value"
    done
    # shellcheck disable=SC2034 # read by the journeys
    screen_colour=([board]=$purple [rules]=$navy) screen_exit=([board]=$ExitFromBoard [rules]=$ExitFromRules)
    read -r cell_width cell_height <<<"$cell_size"
    read -r box_left box_top _ <<<"${box[Form2.PaintBox1]}"
    for form in Form1 Form2 Form3; do
        read -r "client_w[$form]" "client_h[$form]" <<<"${client[$form]}"
    done
    facts_loaded=1
}

# The active window. With no window manager, none names one: the window that holds the keyboard
# focus, if any (X's PointerRoot, the keys going to whichever window is under the pointer, is none).
active_window() {
    if [[ $WM == none ]]; then
        local focus
        focus=$(xdotool getwindowfocus 2>/dev/null) && ((focus > 1)) && echo "$focus"
    else
        xdotool getactivewindow 2>/dev/null
    fi
}

active_window_is_ours() {
    local window
    window=$(active_window) || return 1
    [[ $(xdotool getwindowname "$window") == "$caption" ]]
}

# What a failure says of the windows: the active one, and ours with their names and map states.
active_window_said() {
    local window
    window=$(active_window) || {
        echo none
        return
    }
    echo "\"$(xdotool getwindowname "$window" 2>/dev/null)\""
}

windows_said() {
    local window said=
    for window in $(xdotool search --class '^io\.github\.tavroli\.Bushema$' 2>/dev/null); do
        said+="\"$(xdotool getwindowname "$window" 2>/dev/null)\" $(xwininfo -id "$window" |
            awk '/Map State:/ {print $3}'); "
    done
    echo "${said:-none}"
}

# One window as the window manager holds it, for a failure's message: its state, the states the
# window manager says it is in, whether it is mapped, and where it is.
window_state_said() {
    local state net map geometry
    state=$(xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}')
    net=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= //p' | sed 's/_NET_WM_STATE_//g')
    map=$(xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $3}')
    geometry=$(xwininfo -id "$1" 2>/dev/null | awk '/-geometry/ {print $2}')
    echo "${state:-no state} [${net}] ${map:-gone} ${geometry}"
}

# Our windows carry the desktop entry's id as their class.
visible_windows_are() {
    test "$(xdotool search --onlyvisible --class '^io\.github\.tavroli\.Bushema$' 2>/dev/null |
        wc -l)" -eq "$1"
}

# The screen of the active window is drawn, in a screenshot: with one window the title screen's red
# letters in its first label, with two the board's first grid line or the rules' navy text; none
# of them lies where another screen's picture could still show before the new one is drawn.
screen_drawn() {
    local count=$1 s=$SCALE x y w h
    find_origin
    screenshot drawn
    if ((count == 1)); then
        read -r x y w h <<<"${box[Form1.Label1]}"
        [[ -n $(ink_box drawn $((ox + x * $s)) $((oy + y * $s)) $((w * $s)) $((h * $s)) "#$red") ]]
    else
        read -r x y w h <<<"${box[Form3.Memo1]}"
        local columns
        read -r -a columns <<<"$grid_columns"
        [[ -n $(ink_box drawn $((ox + columns[0])) $((oy + cell_height * $s / 2)) $((columns[1] - columns[0] + 1)) 1 "#$purple") ]] ||
            [[ -n $(ink_box drawn $((ox + x * $s)) $((oy + y * $s)) $((w * $s)) $((h * $s)) "#$navy") ]]
    fi
}

# Waits until a window of ours with the given number of visible windows is active, drawn, and
# shown: the screen holds still (a window manager may animate a window coming up).
wait_for_screen() {
    local count=$1
    load_facts
    wait_for "${WAIT:-10}" active_window_is_ours ||
        fail "no window of ours became active (active: $(active_window_said); ours: $(windows_said))"
    wait_for "${WAIT:-10}" visible_windows_are "$count" || fail "expected $count visible windows"
    wait_for "${WAIT:-10}" screen_drawn "$count" ||
        fail "the active window did not show the $([[ $count == 1 ]] && echo title || echo board or rules) screen drawn"
    wait_for_still
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# A condition holds for the given seconds, looked at every 50 ms: a state that a window manager
# or the program might undo a moment later (a minimized window brought back, say). Fails at the
# first look at which it does not hold.
holds() {
    local seconds=$1
    shift
    local end=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
    while ((${EPOCHREALTIME//[!0-9]/} < end)); do
        "$@" >/dev/null 2>&1 || return 1
        sleep 0.05
    done
}

# Waits for the program to end and checks its exit code.
expect_exit() {
    local expected=$1 code=0
    wait_for "${WAIT:-10}" program_ended ||
        fail "the program did not end (expected exit code $expected)"
    wait "$app_pid" || code=$?
    app_pid=
    [[ $code == "$expected" ]] || fail "exit code $code, expected $expected"
}

# The screen holds still: a screenshot alike to the one the last look took, a poll's interval
# before (a window manager may animate a window coming back from minimized).
screen_still() {
    import -window root "$ARTIFACTS/still-b.png"
    local still=1
    if [[ -f $ARTIFACTS/still-a.png &&
        $(compare -metric AE "$ARTIFACTS/still-a.png" "$ARTIFACTS/still-b.png" null: 2>&1) == 0 ]]; then
        still=0
    fi
    mv -f "$ARTIFACTS/still-b.png" "$ARTIFACTS/still-a.png"
    return $still
}

wait_for_still() {
    rm -f "$ARTIFACTS/still-a.png"
    wait_for "${WAIT:-10}" screen_still || fail "the screen did not hold still"
}

screenshot() {
    import -window root "$ARTIFACTS/$1.png"
}

# The top left corner of the active window's client area on the screen, in ox and oy: the origin
# that the checks and clicks below measure from. Found again whenever another window is active.
ox=0
oy=0
find_origin() {
    read -r ox oy _ < <(window_box "$(active_window)") || fail "no window is active"
}

client_size() {
    window_box "$(active_window)" | cut -d' ' -f3,4
}

# A window's client area on the screen: "x y width height". Nothing without a window (xwininfo
# would wait for a click on one), as when no window is active.
window_box() {
    [[ -n $1 ]] || return 1
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The colour of one pixel of a screenshot, as rrggbb.
pixel() {
    "$LETTERING" pixel "$ARTIFACTS/$1.png" "$2" "$3"
}

expect_pixel() {
    local shot=$1 x=$2 y=$3 expected=$4 actual
    actual=$(pixel "$shot" "$x" "$y")
    if [[ $actual != "$expected" ]]; then
        # The diff picture: the pixel ringed in magenta.
        convert "$ARTIFACTS/$shot.png" -fill none -stroke magenta \
            -draw "circle $x,$y $((x + 6)),$y" "$ARTIFACTS/$shot-$x-$y-diff.png"
        fail "$shot at $x,$y is #$actual, expected #$expected (diff: $shot-$x-$y-diff.png)"
    fi
}

# How many pixels of exactly the given colour (#rrggbb) lie in a box of a screenshot.
count_colour() {
    "$LETTERING" count "$ARTIFACTS/$1.png" "$2" "$3" "$4" "$5" "$6"
}

# The box (left top right bottom, in screenshot pixels) around the pixels of one kind in a region
# of a screenshot, or nothing when there are none. Kinds: not-yellow (anything but the screens'
# background), reddish (the result message over the board), or exact colours #rrggbb[,#rrggbb]. The
# measure is the one that says where the labels' letters must land ($LETTERING).
ink_box() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5 kind=$6
    "$LETTERING" ink "$ARTIFACTS/$shot.png" "$x" "$y" "$w" "$h" "$kind"
}

# Checks that the pixels of a kind within a search region of a screenshot fill the expected box,
# every edge within TOLERANCE pixels (1 unless set). Region "x y width height" and box
# "left top right bottom" are in the client area, from the origin find_origin found. On a
# failure it saves a diff picture: the screenshot with the expected box outlined in blue and the
# box found in magenta.
expect_box() {
    local shot=$1 what=$2 region=$3 kind=$4 expected=$5 rx ry rw rh found
    read -r rx ry rw rh <<<"$region"
    found=$(ink_box "$shot" $((ox + rx)) $((oy + ry)) "$rw" "$rh" "$kind")
    local -a want got
    read -r -a want <<<"$expected"
    read -r -a got <<<"${found:-}"
    local ok=$((${#got[@]} == 4)) i
    if ((ok)); then
        for i in 0 1 2 3; do
            local origin=$((i % 2 ? oy : ox))
            got[i]=$((got[i] - origin))
            local diff=$((got[i] - want[i]))
            ((diff <= ${TOLERANCE:-1} && -diff <= ${TOLERANCE:-1})) || ok=0
        done
    fi
    if ((!ok)); then
        local draw=(-fill none -stroke blue -draw "rectangle $((ox + want[0])),$((oy + want[1])) $((ox + want[2])),$((oy + want[3]))")
        if ((${#got[@]} == 4)); then
            draw+=(-stroke magenta -draw "rectangle $((ox + got[0])),$((oy + got[1])) $((ox + got[2])),$((oy + got[3]))")
        fi
        convert "$ARTIFACTS/$shot.png" "${draw[@]}" "$ARTIFACTS/$shot-$what-diff.png"
        fail "$what on $shot: found ${got[*]:-nothing}, expected $expected (diff: $shot-$what-diff.png)"
    fi
}

# Where the letters of a label must land (left top right bottom), from the program's own fonts:
# title1, title2, credit1, credit2, or the result message won, lost or draw.
lettering() {
    echo "${letters[$1]}"
}

# The box of a component of the layout, "x y width height", as edges "left top right bottom" in
# device pixels: $SCALE of them to a pixel of the layout (1 unless set).
edges() {
    local x y w h s=${SCALE:-1}
    read -r x y w h <<<"$1"
    echo "$((x * $s)) $((y * $s)) $(((x + w) * $s - 1)) $(((y + h) * $s - 1))"
}

# The region around a box "x y width height" with a margin of 4 pixels of the layout on every
# side, in device pixels.
around() {
    local x y w h s=${SCALE:-1} margin=4
    read -r x y w h <<<"$1"
    echo "$(((x - margin) * $s)) $(((y - margin) * $s)) $(((w + 2 * margin) * $s)) $(((h + 2 * margin) * $s))"
}

# The top left corner of a cell of the board, "x y" in pixels of the layout in the client area:
# the paint box's corner (it lies left of the client area's and above it) and the cell size, as
# load_facts read them. Cells are 0 to 8, left to right, top to bottom.
cell_corner() {
    echo $((box_left + $1 % 3 * cell_width)) $((box_top + ($1 / 3) * cell_height))
}

# Clicks into a cell of the board, at a point inside the part of it that is on screen and not
# under a button; in device pixels, $SCALE of them to a pixel of the layout (1 unless set).
click_cell() {
    local x y s=${SCALE:-1}
    read -r x y < <(cell_corner "$1")
    xdotool mousemove $((ox + (x + 60) * $s)) $((oy + (y + 60) * $s)) click 1
}

# The click into a cell was taken, in a screenshot: a mark in the cell (the person's, or the one
# that had taken it before), or the result message (the game is over and takes no more clicks).
click_taken() {
    local x y s=$SCALE
    screenshot clicked
    read -r x y < <(cell_corner "$1")
    local left=$(((x + 12) * $s)) top=$(((y + 12) * $s))
    local inside=(clicked $((ox + (left < 0 ? 0 : left))) $((oy + (top < 0 ? 0 : top))) \
        $(((cell_width - 24) * $s)) $(((cell_height - 24) * $s)))
    [[ -n $(ink_box "${inside[@]}" "#$green,#$cyan") ]] && return 0
    # Where the shortest message's letters land, which every message's cover too.
    local l t r b
    read -r l t r b <<<"${letters[draw]}"
    [[ -n $(ink_box clicked $((ox + l)) $((oy + t)) $((r - l + 1)) $((b - t + 1)) reddish) ]]
}

# Clicks the cells of the board one after the other: 0 to 8, left to right, top to bottom, each
# click awaited before the next.
click_cells() {
    local cell
    for cell in "$@"; do
        click_cell "$cell"
        wait_for "${WAIT:-10}" click_taken "$cell" ||
            fail "the click into cell $cell was not taken: no mark there, and no result"
    done
}

# Clicks the middle of a component's box, FORM.COMPONENT.
click_on() {
    local x y w h s=$SCALE
    read -r x y w h <<<"${box[$1]}"
    xdotool mousemove $((ox + (x + w / 2) * $s)) $((oy + (y + h / 2) * $s)) click 1
}
