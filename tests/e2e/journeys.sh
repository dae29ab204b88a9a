#!/usr/bin/env bash
# End-to-end journeys of the real binary: ./journeys.sh BINARY JOURNEY...
# Several journeys run one after the other under one window manager session, each with a program
# of its own; the first's name, or the window manager's, names the artifacts of the session.
# shellcheck source-path=SCRIPTDIR
# Each journey is a function called by its name, and its checks are functions that wait_for runs.
# shellcheck disable=SC2317
set -euo pipefail
APP=$1
shift
TEST_NAME=$1
(($# == 1)) || TEST_NAME=${WM:-openbox}
source "$(dirname "$0")/lib.sh"

# The title screen's components where the layout puts them, in a screenshot of it.
check_title_boxes() {
    local shot=$1 name key
    for name in BitBtn1 BitBtn2 BitBtn3; do
        expect_box "$shot" "$name" "$(around "${box[Form1.$name]}")" not-yellow "$(edges "${box[Form1.$name]}")"
    done
    # A label shows no box of its own: its letters, centred at the top of its box, show it.
    for name in "Label1 title1" "Label5 title2" "Label2 credit1" "Label4 credit2"; do
        read -r name key <<<"$name"
        expect_box "$shot" "$name" "$(around "${box[Form1.$name]}")" not-yellow "$(lettering "$key")"
    done
}

# How many pixels of a colour lie in a component's box on a screenshot.
count_in() {
    local shot=$1 x y w h
    read -r x y w h <<<"$2"
    count_colour "$shot" $((ox + x)) $((oy + y)) "$w" "$h" "#$3"
}

check_title() {
    local shot=$1 width height
    width=${client_w[Form1]} height=${client_h[Form1]}
    check_title_boxes "$shot"
    # The title in red inside both label boxes, nothing but yellow around the components.
    (($(count_in "$shot" "${box[Form1.Label1]}" "$red") > 2000)) ||
        fail "no red letters in the first title label"
    (($(count_in "$shot" "${box[Form1.Label5]}" "$red") > 2000)) ||
        fail "no red letters in the second title label"
    # A square at the designed client area's right edge, right of the title.
    (($(count_colour "$shot" $((ox + width - 150)) $((oy + 30)) 150 150 "#$yellow") == 150 * 150)) ||
        fail "something right of the title"
    # Below the second credit line's box, to the designed client area's lower edge.
    local label_top label_height below
    read -r _ label_top _ label_height <<<"${box[Form1.Label4]}"
    below=$((label_top + label_height))
    (($(count_colour "$shot" $((ox)) $((oy + below)) "$width" $((height - below)) "#$yellow") == width * (height - below))) ||
        fail "something below the credit lines"
    # The credit lines in their colours.
    (($(count_in "$shot" "${box[Form1.Label2]}" "$credit1_colour") > 20)) ||
        fail "no credit line in #$credit1_colour"
    (($(count_in "$shot" "${box[Form1.Label4]}" "$credit2_colour") > 5)) ||
        fail "no credit line in #$credit2_colour"
    check_glyph "$shot" "${box[Form1.BitBtn1]}" "$ok_glyph"
    check_glyph "$shot" "${box[Form1.BitBtn2]}" "$cancel_glyph"
    check_glyph "$shot" "${box[Form1.BitBtn3]}" "$help_glyph"
}

# A bitmap button's glyph in its colour, left of its black caption: the button's box
# "x y width height", the colour.
check_glyph() {
    local shot=$1 bx by bw colour=$3 glyph text
    read -r bx by bw _ <<<"$2"
    read -r -a glyph <<<"$(ink_box "$shot" $((ox + bx + 3)) $((oy + by + 3)) $((bw - 6)) 16 "#$colour")"
    # Inside the dotted focus frame, which is black too.
    read -r -a text <<<"$(ink_box "$shot" $((ox + bx + 5)) $((oy + by + 6)) $((bw - 10)) 10 "#000000")"
    ((${#glyph[@]} == 4 && ${#text[@]} == 4)) || fail "no glyph or caption on the button at $bx,$by"
    ((glyph[2] < text[0])) || fail "the glyph is not left of the caption at $bx,$by"
}

# The rules screen: the text box with its sunken border and navy text, the buttons beside it.
check_rules() {
    local shot=$1 name mx my mw mh
    read -r mx my mw mh <<<"${box[Form3.Memo1]}"
    # Its lower edge is the client area's last row when restored.
    expect_box "$shot" Memo1 "$mx $my $((mw + 4)) $mh" not-yellow "$(edges "${box[Form3.Memo1]}")"
    local right=$((mx + mw - 1)) bottom=$((my + mh - 1))
    for edge in "$mx 300" "$right 300" "300 $my" "300 $bottom"; do
        read -r ex ey <<<"$edge"
        [[ $(pixel "$shot" $((ox + ex)) $((oy + ey))) != "$yellow" ]] || fail "no border at $edge"
    done
    (($(count_colour "$shot" $((ox + mx + 5)) $((oy + my + 5)) $((mw - 11)) 200 "#$navy") > 200)) ||
        fail "no text in #$navy in the rules"
    expect_pixel "$shot" $((ox + 300)) $((oy + 400)) "$memo_colour"
    for name in BitBtn1 BitBtn2; do
        expect_box "$shot" "$name" "$(around "${box[Form3.$name]}")" not-yellow "$(edges "${box[Form3.$name]}")"
    done
    check_glyph "$shot" "${box[Form3.BitBtn1]}" "$ok_glyph"
    check_glyph "$shot" "${box[Form3.BitBtn2]}" "$cancel_glyph"
    expect_pixel "$shot" $((ox + 700)) $((oy + 300)) "$yellow"
}

# A grid line of the board as its own paint draws it (load_facts): the vertical line 1 or 2 ("x")
# crossed at the client area's row $4, or the horizontal one ("y") at column $4, searched from the
# middle of the cell before it to the middle of the cell after it. In device pixels.
check_grid_line() {
    local shot=$1 axis=$2 line=$3 at=$4 s=$SCALE edges
    if [[ $axis == x ]]; then
        read -r -a edges <<<"$grid_columns"
    else
        read -r -a edges <<<"$grid_rows"
    fi
    local first=${edges[2 * line - 2]} last=${edges[2 * line - 1]}
    local half=$((($([[ $axis == x ]] && echo "$cell_width" || echo "$cell_height") / 2) * s))
    if [[ $axis == x ]]; then
        expect_box "$shot" "grid-x$line" "$((first - half)) $at $((last - first + 1 + 2 * half)) 1" \
            "#$purple" "$first $at $last $at"
    else
        expect_box "$shot" "grid-y$line" "$at $((first - half)) 1 $((last - first + 1 + 2 * half))" \
            "#$purple" "$at $first $at $last"
    fi
}

# The board at the start of a game: the paint box where the layout puts it (left of the client
# area and above it), the grid lines where the board's paint draws them.
check_board_lines() {
    local shot=$1
    check_grid_line "$shot" x 1 100
    check_grid_line "$shot" y 1 100
}

check_board_buttons() {
    local shot=$1 name
    for name in BitBtn2 Button1; do
        expect_box "$shot" "$name" "$(around "${box[Form2.$name]}")" not-yellow "$(edges "${box[Form2.$name]}")"
    done
}

# The paint box's edges within the client area, searched up to 64 pixels right of it and 52 below.
check_paint_box() {
    local shot=$1 s=$SCALE left top right bottom
    read -r left top right bottom <<<"$(edges "${box[Form2.PaintBox1]}")"
    expect_box "$shot" PaintBox1 "0 0 $((right + 1 + 63 * s)) $((bottom + 1 + 51 * s))" not-yellow \
        "$((left < 0 ? 0 : left)) $((top < 0 ? 0 : top)) $right $bottom"
}

check_board() {
    local shot=$1
    check_board_lines "$shot"
    check_grid_line "$shot" x 2 400
    check_grid_line "$shot" y 2 300
    check_paint_box "$shot"
    check_board_buttons "$shot"
    check_glyph "$shot" "${box[Form2.BitBtn2]}" "$cancel_glyph"
    # The computer's cross in the centre cell, the others blank.
    check_marks "$shot" "    X    "
    expect_pixel "$shot" $((ox + 800)) $((oy + 600)) "$yellow"
}

# The marks on the board, cells 0 to 8 left to right, top to bottom: X, 0, a blank, or ? for a
# cell not to check. Marks span their cell, drawn with the pen of the grid's lines.
check_marks() {
    local shot=$1 marks=$2 cell x0 y0 w=$cell_width h=$cell_height columns
    read -r -a columns <<<"$grid_columns"
    local half_pen=$(((columns[1] - columns[0]) / 2))
    for cell in 0 1 2 3 4 5 6 7 8; do
        read -r x0 y0 < <(cell_corner "$cell")
        case ${marks:cell:1} in
        0)
            # An ellipse through the cell's edges, filled with the paint box's colour inside its
            # outline.
            local inner=$((half_pen + 1)) outer=$((half_pen + 2))
            local left=$((x0 + inner < 0 ? 0 : x0 + inner)) top=$((y0 + inner < 0 ? 0 : y0 + inner))
            # Searched up to half a pen beyond the cell, short of a neighbour's fill.
            local rx=$((x0 - half_pen < 0 ? 0 : x0 - half_pen)) ry=$((y0 - half_pen < 0 ? 0 : y0 - half_pen))
            expect_box "$shot" "nought$cell" \
                "$rx $ry $((x0 + w + half_pen - rx)) $((y0 + h + half_pen - ry))" \
                "#$cyan" "$left $top $((x0 + w - outer)) $((y0 + h - outer))"
            ;;
        X)
            # Both diagonals: green at their quarter points, yellow away from them.
            for point in "$((w / 4)) $((h / 4))" "$((w - w / 4)) $((h / 4))" \
                "$((w / 4)) $((h - h / 4))" "$((w - w / 4)) $((h - h / 4))"; do
                read -r px py <<<"$point"
                expect_pixel "$shot" $((ox + x0 + px)) $((oy + y0 + py)) "$green"
            done
            expect_pixel "$shot" $((ox + x0 + w / 2)) $((oy + y0 + 20)) "$yellow"
            expect_pixel "$shot" $((ox + x0 + 20)) $((oy + y0 + h / 2)) "$yellow"
            ;;
        ' ')
            local inside=("$shot" $((ox + x0 + 12)) $((oy + y0 + 12)) $((w - 24)) $((h - 24)))
            (($(count_colour "${inside[@]}" "#$green") + $(count_colour "${inside[@]}" "#$cyan") == 0)) ||
                fail "a mark in the blank cell $cell on $shot"
            ;;
        esac
    done
}

# The result message: red letters from the label's left and top edges on, as wide as the text.
check_result() {
    local shot=$1 message=$2 columns label_top
    expect_box "$shot" result "100 200 600 100" reddish "$(lettering "$message")"
    # Transparent: the board's first grid line shows through the label's box above the letters.
    read -r -a columns <<<"$grid_columns"
    read -r _ label_top _ <<<"${box[Form2.Label1]}"
    expect_pixel "$shot" $((ox + (columns[0] + columns[1]) / 2)) $((oy + label_top + 3)) "$purple"
}

# Asks for a client area of $1 x $2 for the active window, as an edge drag does, and waits until
# the window manager has answered: a ConfigureNotify of the window, the real one of a change or
# the synthetic one that tells a client its request changed nothing.
ask_resize() {
    local window log=$ARTIFACTS/$TEST_NAME-configure.log watcher
    window=$(active_window)
    xev -id "$window" -event structure -event property >"$log" 2>&1 &
    watcher=$!
    # xev listens once it reports a change of one of the window's properties, made until it does.
    listening() {
        xprop -id "$window" -f _TAVROLI_PROBE 8s -set _TAVROLI_PROBE listening
        grep -q _TAVROLI_PROBE "$log"
    }
    wait_for 5 listening || fail "xev did not listen to the window's events"
    xdotool windowsize "$window" "$1" "$2"
    answered() { grep -q ConfigureNotify "$log"; }
    wait_for 5 answered || fail "the window manager did not answer the request for $1 x $2"
    kill "$watcher"
}

# Finds the origin of the active window again, then runs a check: for await_shot, while a window
# may still be taking its place.
placed() {
    find_origin
    "$@"
}

# Runs an action of the person (an xdotool command) and waits until the screen shows its effect:
# it changes, then holds still.
act_and_settle() {
    screenshot before-action
    "$@"
    wait_for "${WAIT:-10}" screen_changed || fail "the screen did not change after: $*"
    wait_for_still
}

screen_changed() {
    screenshot after-action
    [[ $(compare -metric AE "$ARTIFACTS/before-action.png" "$ARTIFACTS/after-action.png" null: 2>&1) != 0 ]]
}

# The window is active and stays so while the screen holds still: what a click has left, once
# the window manager and the program have both answered it.
settled_active() {
    wait_for_still
    active_is "$1"
}

# Restores a window, or maximizes it again and waits until it is: the active one unless one is
# named.
restore() {
    wmctrl -i -r "${1:-$(active_window)}" -b remove,maximized_vert,maximized_horz
}

wide() { test "$(client_size | cut -d' ' -f1)" = "$screen_w"; }

# The window manager says so as well as giving the size: the program keeps the state it was told.
maximized() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

maximize() {
    local window=${1:-$(active_window)}
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    wait_for 5 wide || fail "not maximized again"
    wait_for 5 maximized "$window" || fail "the window manager does not say it is maximized"
}

active_is() { test "$(active_window)" = "$1"; }

iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
shown() { ! iconic "$1"; }

# The task-bar entries of the program, as the window manager's task bar counts them: its managed
# windows that do not ask to be left out and, but under IceWM and fluxbox, which list them too,
# belong to no other window.
taskbar_entries() {
    local window count=0
    for window in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        [[ $(xprop -id "$window" _NET_WM_PID | grep -o '[0-9]*$') == "$app_pid" ]] || continue
        [[ $WM == icewm || $WM == fluxbox ]] || ! xprop -id "$window" WM_TRANSIENT_FOR |
            grep -q 'window id' || continue
        xprop -id "$window" _NET_WM_STATE | grep -q SKIP_TASKBAR && continue
        count=$((count + 1))
    done
    echo $count
}

# Drags the bottom right corner of a window's frame 90 pixels right and 80 down, holding still
# for the given seconds (0.3 unless given) before letting go.
# The pauses are the drag's own steps, as a hand makes them: a window manager sees a drag, then
# the pointer held still for $2 seconds before the release; there is nothing to wait for.
drag_edge() {
    local x y w h
    read -r x y w h < <(window_box "$1")
    local gx=$((x + w)) gy=$((y + h + 3))
    xdotool mousemove $gx $gy mousedown 1 sleep 0.1 mousemove $((gx + 40)) $((gy + 40)) \
        sleep 0.1 mousemove $((gx + 90)) $((gy + 80)) sleep "${2:-0.3}" mouseup 1
}

# The restored board after a held drag: its lines, and scroll bars along both edges, looked for 6
# pixels inside the designed client area's right and lower edges.
check_edge_held() {
    local right=$((client_w[Form2] - 6)) bottom=$((client_h[Form2] - 6))
    check_board_lines edge-held
    [[ $(pixel edge-held $((ox + right)) $((oy + 100))) != "$yellow" ]] || fail "no vertical scroll bar"
    [[ $(pixel edge-held $((ox + 100)) $((oy + bottom))) != "$yellow" ]] || fail "no horizontal scroll bar"
}

# The cell of the board under the pointer, 0 to 8, if it is free (the computer's first cross
# takes the centre) and no button lies over it; from the origin find_origin found.
free_cell_under_pointer() {
    local X Y x y name bx by bw bh
    eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
    x=$((X - ox - box_left)) y=$((Y - oy - box_top))
    ((x >= 0 && y >= 0 && x < 3 * cell_width && y < 3 * cell_height)) || return 1
    for name in BitBtn2 Button1; do
        read -r bx by bw bh <<<"${box[Form2.$name]}"
        ((X - ox < bx || X - ox >= bx + bw || Y - oy < by || Y - oy >= by + bh)) || return 1
    done
    local cell=$(((y / cell_height) * 3 + x / cell_width))
    ((cell != 4)) && echo "$cell"
}

# The maximized board at the end of the pointer journey: each click went where the pointer was.
check_pointer_end() {
    check_result pointer-end lost
    check_marks pointer-end "X?0??0??X"
}

# Takes the screenshot $1 again until the check (a command and its arguments) passes on it, for
# at most WAIT seconds; the last try's failure is the test's. A check's fail ends only its own
# subshell while it is tried.
await_shot() {
    local shot=$1
    shift
    wait_for "${WAIT:-10}" shot_passes "$shot" "$@" && return 0
    screenshot "$shot"
    "$@"
}

shot_passes() {
    local shot=$1
    shift
    screenshot "$shot"
    ("$@")
}

# The window's name as the window manager shows it in its title bar.
shown_name() {
    local visible
    visible=$(xprop -id "$1" _NET_WM_VISIBLE_NAME 2>/dev/null | sed -n 's/^[^=]* = "\(.*\)"$/\1/p')
    echo "${visible:-$(xdotool getwindowname "$1")}"
}

# The window manager offers an action on a window: MINIMIZE, MAXIMIZE_HORZ, ...
offers() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q "_NET_WM_ACTION_$2"
}

size_is() { test "$(client_size)" = "$1 $2"; }

expect_size() {
    wait_for 5 size_is "$1" "$2" || fail "client area $(client_size), expected $1 $2"
}

# The window manager stacks windows that can be minimized and maximized; a tiling one (i3) and no
# window manager at all offer neither, and there a screen is what it is given.
stacking() { [[ $WM != i3 && $WM != none ]]; }

# The window manager's frame around a window: its ancestor that is a child of the root window.
frame_of() {
    local window=$1 parent
    while parent=$(xwininfo -id "$window" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
        [[ -n $parent && $(xwininfo -id "$parent" | grep -c 'the root window') == 0 ]]; do
        window=$parent
    done
    printf '%d\n' "$window"
}

# A point of the first window, 20 pixels inside its right edge's middle or one of its corners,
# that the second window's frame does not cover: "x y", or nothing (and failure) when it covers
# them all.
uncovered_point() {
    local X Y WIDTH HEIGHT SCREEN WINDOW left right top bottom fx fy fw fh x y
    eval "$(xdotool getwindowgeometry --shell "$2")"
    # The frame around the second window: the window manager's decorations, as far as it says.
    read -r left right top bottom < <(xprop -id "$2" _NET_FRAME_EXTENTS | grep -Eo '[0-9]+' | tr '\n' ' ')
    fx=$((X - ${left:-0})) fy=$((Y - ${top:-0}))
    fw=$((WIDTH + ${left:-0} + ${right:-0})) fh=$((HEIGHT + ${top:-0} + ${bottom:-0}))
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local point
    for point in "$((X + WIDTH - 21)) $((Y + HEIGHT / 2))" "$((X + 20)) $((Y + HEIGHT - 21))" \
        "$((X + WIDTH - 21)) $((Y + HEIGHT - 21))" "$((X + 20)) $((Y + 20))" \
        "$((X + WIDTH - 21)) $((Y + 20))"; do
        read -r x y <<<"$point"
        if ((x < fx || x >= fx + fw || y < fy || y >= fy + fh)); then
            echo "$x $y"
            return 0
        fi
    done
    return 1
}

# The board shows whole: the client area holds the paint box's frame, as far right and down as the
# layout puts it, without scroll bars; whether the window fills what it is given or has the size
# its maximized layout needs. A board cut to its designed size shows a cell and a half by two.
board_whole() {
    local left top width height w h
    read -r left top width height <<<"${box[Form2.PaintBox1]}"
    # Where no maximize is granted, the board asks for the work area once the window manager has
    # had its time to maximize it.
    whole() {
        read -r w h < <(client_size)
        ((w >= left + width && h >= top + height))
    }
    wait_for 5 whole ||
        fail "the board is $w x $h, cut short of its paint box's $((left + width)) x $((top + height))"
    await_shot board-whole placed check_paint_box board-whole
}

# The work area's size, as the window manager says it (_NET_WORKAREA), or the screen's where it
# says none (i3, or no window manager at all): "width height".
work_area_size() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    if [[ -n $area ]]; then
        cut -d, -f3,4 <<<"$area" | tr , ' '
    else
        xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
    fi
}

# What the window manager's frame takes of the work area around a window: "width height".
frame_size() {
    local extents left right top bottom
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n $extents ]] || extents=0,0,0,0
    IFS=, read -r left right top bottom <<<"$extents"
    echo $((left + right)) $((top + bottom))
}

# Opens a screen from the title screen and looks at it from the moment it maps until 1.5 s after,
# as often as X answers: at every look its client area holds the work area less its frame, never
# its designed size first.
whole_from_its_map() {
    local screen=$1 title=$2 window='' area_w area_h frame_w frame_h w h mapped now
    read -r area_w area_h < <(work_area_size)
    xdotool key "${screen_key[$screen]}"
    # Looked for without a pause: the look after the map is the first that counts.
    now=${EPOCHREALTIME//[!0-9]/}
    while [[ -z $window ]]; do
        ((${EPOCHREALTIME//[!0-9]/} - now < 10000000)) || fail "the $screen screen never mapped"
        window=$(xdotool search --onlyvisible --class '^io\.github\.tavroli\.Bushema$' 2>/dev/null |
            grep -vx "$title" | head -n 1) || true
    done
    mapped=${EPOCHREALTIME//[!0-9]/}
    now=$mapped
    while ((now - mapped < 1500000)); do
        read -r _ _ w h < <(window_box "$window")
        read -r frame_w frame_h < <(frame_size "$window")
        ((w >= area_w - frame_w && h >= area_h - frame_h)) ||
            fail "the $screen screen was $w x $h $(((now - mapped) / 1000)) ms after it mapped, short of the work area's $area_w x $area_h less its frame's $frame_w x $frame_h"
        now=${EPOCHREALTIME//[!0-9]/}
    done
}

journey_title_esc() {
    maximized() {
        xprop -id "$(active_window)" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
    }
    wait_for 5 maximized || fail "the title screen is not maximized"
    whole_screen() {
        read -r w h < <(client_size)
        ((w == screen_w && h > screen_h - 68))
    }
    wait_for 5 whole_screen || fail "title screen is $(client_size), not the whole screen"
    title_whole() {
        check_title title
        expect_pixel title $((ox + 900)) $((oy + 700)) "$yellow"
    }
    await_shot title placed title_whole
    xdotool key Escape
    expect_exit "$ExitNormally"
}

journey_title_close() {
    wmctrl -c "$caption"
    expect_exit "$ExitNormally"
}

journey_enter_esc() {
    xdotool key Return
    wait_for_screen 2
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

journey_help_esc() {
    xdotool key h
    wait_for_screen 2
    await_shot rules placed check_rules rules
    if stacking; then
        restore
        expect_size "${client_w[Form3]}" "${client_h[Form3]}"
        await_shot rules-restored placed check_rules rules-restored
    fi
    xdotool key Escape
    expect_exit "$ExitFromRules"
}

journey_help_ok_ok() {
    xdotool key h
    wait_for_screen 2
    xdotool key Return # "OK" has the focus
    wait_for_screen 1
    xdotool key Return
    wait_for_screen 2
    await_shot board placed check_board board
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

journey_two_games() {
    xdotool key Return
    wait_for_screen 2
    find_origin
    # The game's end: the computer's line shown, and green strokes in at least five cells.
    lost_with_marks() {
        local shot=$1 marked=0 cell x y
        check_result "$shot" lost
        for cell in 0 1 2 3 4 5 6 7 8; do
            read -r x y < <(cell_corner "$cell")
            if (($(count_colour "$shot" $((ox + x + 20)) $((oy + y + 20)) $((cell_width - 41)) $((cell_height - 40)) "#$green") > 50)); then
                marked=$((marked + 1))
            fi
        done
        ((marked >= 5)) || fail "only $marked cells hold marks on $shot"
    }
    # After "NEXT" the person has crosses and the board starts empty.
    empty_board() {
        check_board_lines "$1"
        check_marks "$1" "         "
    }
    for game in 1 2; do
        if ((game == 2)); then
            await_shot game2-start empty_board game2-start
        fi
        click_cells 0 1 2 3 4 5 6 7 8
        await_shot "game$game-end" lost_with_marks "game$game-end"
        if ((game == 1)); then
            click_on Form2.Button1 # "NEXT"
            wait_for_screen 1
            xdotool key Return
            wait_for_screen 2
        fi
    done
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# A game that fills the board without a line: the computer's replies are always the same.
journey_draw() {
    xdotool key Return
    wait_for_screen 2
    find_origin
    click_cells 0 2 7 3
    # The message's box was drawn anew over the middle row's left cells.
    drawn_game() {
        check_result draw draw
        check_marks draw "0X0??XX0X"
    }
    await_shot draw drawn_game
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# Restored, each screen has its designed client size, and dragging an edge cannot change it.
journey_fixed_border() {
    restore
    expect_size "${client_w[Form1]}" "${client_h[Form1]}"
    await_shot title-restored placed check_title title-restored
    ask_resize 600 400
    expect_size "${client_w[Form1]}" "${client_h[Form1]}"
    maximize
    xdotool key Return
    wait_for_screen 2
    restore
    expect_size "${client_w[Form2]}" "${client_h[Form2]}"
    # Scroll bars along the right and bottom edges; the board's grid lines within.
    board_scrolls() {
        local width=${client_w[Form2]} height=${client_h[Form2]}
        [[ $(pixel board-restored $((ox + width - 6)) $((oy + 100))) != "$yellow" ]] || fail "no vertical scroll bar"
        [[ $(pixel board-restored $((ox + 100)) $((oy + height - 6))) != "$yellow" ]] || fail "no horizontal scroll bar"
        check_board_lines board-restored
    }
    await_shot board-restored placed board_scrolls
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# Minimize and restore, restore and maximize, an edge drag, scrolling, the title screen
# activated: the game in progress stays on the screen and goes on as if nothing happened.
journey_window_actions() {
    title=$(active_window)
    xdotool key Return
    wait_for_screen 2
    board=$(active_window)
    find_origin
    click_cells 0 # the person's nought; the computer's second cross in a corner
    game="0   X X  "
    screenshot actions-start
    check_marks actions-start "$game"
    xdotool windowminimize "$board"
    wait_for 5 iconic "$title" || fail "minimizing the board did not minimize the program"
    wmctrl -i -a "$title" # as a task bar restores the program
    wait_for 5 active_is "$board" || fail "the board did not come back in front"
    # mutter may make the board active a moment before it writes that the board is shown.
    wait_for 5 shown "$board" || fail "the board stayed minimized"
    wait_for_still
    screenshot actions-restored
    check_marks actions-restored "$game"
    restore "$board"
    expect_size "${client_w[Form2]}" "${client_h[Form2]}"
    drag_edge "$board"
    expect_size "${client_w[Form2]}" "${client_h[Form2]}"
    find_origin
    act_and_settle xdotool mousemove $((ox + 150)) $((oy + 150)) click --repeat 4 5 click --repeat 4 7
    maximize "$board"
    await_shot actions-maximized placed check_marks actions-maximized "$game"
    find_origin # placed finds it in the retakes' subshells only
    wmctrl -i -a "$title"
    wait_for 5 active_is "$board" || fail "activating the title screen did not bring the board"
    wait_for_still
    screenshot actions-activated
    check_marks actions-activated "$game"
    # The game goes on: the computer's replies are those of an undisturbed game, a draw.
    click_cells 2 7 3
    screenshot actions-end
    check_result actions-end draw
    check_marks actions-end "0X0??XX0X"
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# The board appears under a pointer that does not move: a click goes where the pointer is,
# also after the restored board was scrolled under it with the wheel.
journey_pointer() {
    find_origin
    click_on Form1.BitBtn1 # "OK"
    wait_for_screen 2
    if ! stacking; then
        # Nothing to restore, scroll or maximize: the board shows whole where it opens, and the
        # click goes to the cell under the pointer, wherever that is on the board.
        board_whole
        find_origin
        cell=$(free_cell_under_pointer) ||
            fail "the board opened with no free cell under the pointer (the board's client area: $(window_box "$(active_window)"); $(xdotool getmouselocation))"
        xdotool click 1
        marks="????X????"
        await_shot pointer-whole placed check_marks pointer-whole "${marks:0:cell}0${marks:cell+1}"
        xdotool key Escape
        expect_exit "$ExitFromBoard"
        return
    fi
    xdotool click 1 # over cell (2,3)
    # The computer answers in a corner.
    await_shot pointer-start placed check_marks pointer-start "X   X0   "
    restore
    expect_size "${client_w[Form2]}" "${client_h[Form2]}"
    wait_for_still
    find_origin
    # Over cell (1,1), which is taken, 18 pixels left of the first vertical grid line.
    local -a columns
    read -r -a columns <<<"$grid_columns"
    xdotool mousemove $((ox + columns[0] - 18)) $((oy + 100))
    act_and_settle xdotool click --repeat 10 7 # the board scrolls left under it, as far as it goes
    act_and_settle xdotool click 1             # now over cell (1,3)
    maximize
    await_shot pointer-end placed check_pointer_end
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# An edge of the restored board dragged and held still a while before the release: the
# designed size comes back, drawn once: the grid where the layout puts it, scroll bars along
# the right and bottom edges of the client area; a click lands in the cell under the pointer.
journey_edge_held() {
    xdotool key Return
    wait_for_screen 2
    board=$(active_window)
    restore "$board"
    expect_size "${client_w[Form2]}" "${client_h[Form2]}"
    drag_edge "$board" 1.5
    expect_size "${client_w[Form2]}" "${client_h[Form2]}"
    find_origin
    await_shot edge-held check_edge_held
    # Nothing of a second layout: the frame's edge lies right beside the client area.
    read -r _ _ w h < <(window_box "$board")
    ((w == client_w[Form2] && h == client_h[Form2])) || fail "the window is $w x $h"
    click_cell 0
    await_shot edge-held-click check_marks edge-held-click "0???X????" # the rest lies beyond the client area
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# The board and the rules screen restored can be minimized and maximized again, by request
# as by the title bar's buttons, as often as the person likes; and they open maximized again.
journey_maximize_again() {
    for screen in board rules; do
        key=${screen_key[$screen]} form=${screen_form[$screen]}
        xdotool key "$key"
        wait_for_screen 2
        owned=$(active_window)
        for round in 1 2; do
            restore "$owned"
            expect_size "${client_w[$form]}" "${client_h[$form]}"
            wait_for 5 offers "$owned" MAXIMIZE_HORZ || fail "no maximize offered for the restored $screen screen (round $round)"
            offers "$owned" MINIMIZE || fail "no minimize offered for the $screen screen"
            maximize "$owned"
        done
        # Maximized again, the screen opens maximized after "NEXT" (the board) or "OK" (the rules).
        if [[ $screen == board ]]; then
            find_origin
            click_on Form2.Button1 # "NEXT"
        else
            xdotool key Return # "OK" has the focus
        fi
        wait_for_screen 1
        xdotool key "$key"
        wait_for_screen 2
        wait_for 5 wide || fail "the $screen screen opened again at $(client_size), not maximized"
        xdotool key Escape # ends the program from either screen
        expect_exit "${screen_exit[$screen]}"
        start_app
        wait_for_screen 1
    done
    xdotool key Escape
    expect_exit "$ExitNormally"
}

# The program minimized and restored while it is busy (stopped here, as under a heavy load):
# once it catches up with the window manager, the windows stay as the person left them, the
# board in front, and the game goes on.
journey_restore_busy() {
    title=$(active_window)
    xdotool key Return
    wait_for_screen 2
    board=$(active_window)
    kill -STOP "$app_pid"
    xdotool windowminimize "$title" # as a task bar minimizes the program
    wait_for 5 iconic "$title" || fail "the window manager did not minimize the program"
    wmctrl -i -a "$title" # and restores it
    wait_for 5 shown "$title" || fail "the window manager did not restore the program"
    kill -CONT "$app_pid"
    in_front() {
        ! iconic "$title" || fail "the program minimized itself once it had caught up"
        active_is "$board" ||
            fail "the board is not in front once the program has caught up (active: $(active_window_said); ours: $(windows_said))"
    }
    # Caught up: the program has drawn the screens the window manager showed again, and the
    # screen holds still.
    wait_for 10 settled_active "$board" || in_front
    xdotool key 7 # the top left cell
    await_shot busy-restored placed check_marks busy-restored "0   X X  "
    in_front
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# Every screen's title bar says the program's name, and nothing else: the title screen's
# also once a screen has shown over it, and the other screens' while the title screen, of
# the same name, is up under them (KWin numbers a window whose name another already has).
journey_caption() {
    title=$(active_window)
    says_caption() { [[ $(shown_name "$1") == "$caption" ]]; }
    says_caption "$title" || fail "the title screen's title bar says \"$(shown_name "$title")\""
    for screen in board rules; do
        xdotool key "${screen_key[$screen]}"
        wait_for_screen 2
        owned=$(active_window)
        says_caption "$owned" || fail "the $screen screen's title bar says \"$(shown_name "$owned")\""
        if [[ $screen == board ]] && stacking; then
            click_on Form2.Button1 # "NEXT"
        elif [[ $screen == board ]]; then
            # "NEXT" by the keys, from the exit button: unmaximized, the board may not show it.
            xdotool key Tab space
        else
            xdotool key Return # "OK"
        fi
        wait_for_screen 1
        wait_for 5 says_caption "$title" ||
            fail "after the $screen screen the title screen's title bar says \"$(shown_name "$title")\""
    done
    xdotool key Escape
    expect_exit "$ExitNormally"
}

# The board and the rules screen belong to the title screen: one task-bar entry, minimized
# and restored together, the screen that shows always in front.
journey_one_program() {
    title=$(active_window)
    for screen in board rules; do
        xdotool key "${screen_key[$screen]}"
        wait_for_screen 2
        owned=$(active_window)
        xprop -id "$owned" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$title")" ||
            fail "the $screen screen does not belong to the title screen"
        (($(taskbar_entries) == 1)) || fail "$(taskbar_entries) task-bar entries with the $screen screen"
        if stacking; then
            xdotool windowminimize "$owned"
            wait_for 5 iconic "$title" || fail "minimizing the $screen screen left the title screen up"
            wmctrl -i -a "$title"
            # xfwm4 hands the focus from the screen to the title screen and back as it restores
            # them.
            wait_for 5 settled_active "$owned" ||
                fail "restoring brought back the title screen, not the $screen screen (active: $(active_window_said); ours: $(windows_said))"
            # A click on the blocked title screen brings the screen that shows to the front.
            restore "$owned"
            form=${screen_form[$screen]}
            expect_size "${client_w[$form]}" "${client_h[$form]}"
        fi
        # Clicked once the title screen is what lies under the pointer: until openbox has shown
        # it again, a click there lands on the desktop, which takes the focus from every window.
        # Where the screen covers the whole title screen (a floating screen that fills the work
        # area on a tiling desktop), there is nothing of it to click.
        # Where no maximize is granted, the screen grows to the work area a moment after it
        # shows: the point is chosen once it has.
        form=${screen_form[$screen]}
        grown() {
            # shellcheck disable=SC2034 # what xdotool says, all of it set by eval
            local WIDTH HEIGHT X Y SCREEN WINDOW
            eval "$(xdotool getwindowgeometry --shell "$owned")"
            ((WIDTH > ${client_w[$form]} || HEIGHT > ${client_h[$form]}))
        }
        stacking || wait_for 5 grown || fail "the $screen screen stayed at its designed size"
        if ! point=$(uncovered_point "$title" "$owned"); then
            stacking && fail "the $screen screen covers the whole title screen ($(window_state_said "$owned"))"
            xdotool key Escape
            expect_exit "${screen_exit[$screen]}"
            start_app
            wait_for_screen 1
            title=$(active_window)
            continue
        fi
        read -r px py <<<"$point"
        xdotool mousemove "$px" "$py"
        # Under the pointer: a window of the title screen's frame (fluxbox, once it has restored
        # a window, reports one that does not hold the title screen itself).
        title_under_pointer() {
            local under
            under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
            [[ -n $under && $(frame_of "$under") == "$(frame_of "$title")" ]]
        }
        # fluxbox reports the window of another frame under the pointer once it has restored
        # the program, though the title screen is what shows there: the click below tells.
        wait_for 5 title_under_pointer ||
            echo "note: the title screen is not reported under the pointer (title screen: $(window_state_said "$title"); the $screen screen: $(window_state_said "$owned"))" >&2
        wait_for_still
        xdotool click 1
        wait_for 5 settled_active "$owned" ||
            fail "a click on the title screen took the $screen screen's place (active: $(active_window_said); ours: $(windows_said))"
        xdotool key Escape
        expect_exit "${screen_exit[$screen]}"
        start_app
        wait_for_screen 1
        title=$(active_window)
    done
    xdotool key Escape
    expect_exit "$ExitNormally"
}

# The key that carries H opens the rules in a Russian layout, where it types "р".
journey_russian_layout() {
    setxkbmap -layout ru
    for keys in Cyrillic_er alt+Cyrillic_er; do
        xdotool key "$keys"
        wait_for_screen 2
        xdotool key Return # "OK"
        wait_for_screen 1
    done
    xdotool key Escape
    expect_exit "$ExitNormally"
}

# Run at twice the pixel density (QT_SCALE_FACTOR=2, which SCALE follows) on a screen twice
# as large: every box, letter and line lands where the layout puts it, at two device pixels
# to a pixel.
journey_high_dpi() {
    TOLERANCE=2
    whole_screen() {
        read -r w h < <(client_size)
        ((w == 2048 && h > 1400))
    }
    wait_for 5 whole_screen || fail "title screen is $(client_size), not the whole screen"
    # The glyphs drawn for the density: the check mark's green reaches 2 pixels per stroke row.
    hidpi_title() {
        check_title_boxes hidpi-title
        local x y w h
        read -r x y w h <<<"${box[Form1.BitBtn1]}"
        (($(count_colour hidpi-title $((ox + x * SCALE)) $((oy + y * SCALE)) $((w * SCALE)) $((h * SCALE)) "#$ok_glyph") > 150)) ||
            fail "no green check mark on OK"
    }
    await_shot hidpi-title placed hidpi_title
    xdotool key Return
    wait_for_screen 2
    # The grid lines, as many pixels of the layout wide as the board's pen, sharp at twice as many
    # device pixels.
    hidpi_board() {
        check_grid_line hidpi-board x 1 200
        check_grid_line hidpi-board y 1 200
        local columns
        read -r -a columns <<<"$grid_columns"
        expect_pixel hidpi-board $((ox + columns[0] - 1)) $((oy + 200)) "$yellow" # no blurred edge
        expect_pixel hidpi-board $((ox + columns[1] + 1)) $((oy + 200)) "$yellow"
        check_paint_box hidpi-board
        check_board_buttons hidpi-board
    }
    await_shot hidpi-board placed hidpi_board
    click_cells 0 2 7 3
    await_shot hidpi-draw expect_box hidpi-draw result "200 400 1200 200" reddish "$(lettering draw)"
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# Three games, the rules screen with typing, and the way out: for memory checkers. The clicks
# and keys reach the program in the X server's order, however slowly it runs: what is awaited
# is what they lead to.
journey_session() {
    result_shows() {
        [[ -n $(ink_box "$1" $((ox + 100)) $((oy + 200)) 600 100 reddish) ]]
    }
    for game in 1 2 3; do
        xdotool key Return
        wait_for_screen 2
        click_cells 0 1 2 3 4 5 6 7 8
        # Nine clicks, one into each cell, end every game: a result shows.
        await_shot "session-game$game" result_shows "session-game$game" ||
            fail "no result after the clicks of game $game"
        click_on Form2.Button1 # "NEXT"
        wait_for_screen 1
        xdotool key --clearmodifiers Shift+Tab Tab # the focus back on "OK"
    done
    xdotool key h
    wait_for_screen 2
    xdotool key Tab Tab
    # xdotool types Cyrillic by binding a spare key to each letter for a moment; the keys after
    # it keep their binding throughout.
    xdotool type --delay 50 "Привет, мир"
    xdotool key Return Escape Tab Return # a new line, Esc kept by the text, then "OK"
    wait_for_screen 1
    xdotool key Escape
    expect_exit "$ExitNormally"
}

# Where no window manager maximizes a screen (i3 floats it, or none runs), the board and
# the rules screen fill the work area from their first frame.
journey_whole_at_once() {
    title=$(xdotool search --onlyvisible --class '^io\.github\.tavroli\.Bushema$' | head -n 1)
    whole_from_its_map board "$title"
    wait_for_screen 2
    find_origin
    click_on Form2.Button1 # "NEXT"
    wait_for_screen 1
    whole_from_its_map rules "$title"
    wait_for_screen 2
    xdotool key Return # "OK"
    wait_for_screen 1
    xdotool key Escape
    expect_exit "$ExitNormally"
}

# The board opens whole, also where no maximize is granted (a tiling window manager, none).
journey_board_size() {
    xdotool key Return
    wait_for_screen 2
    board_whole
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# One task-bar entry for the program, whichever screen shows.
journey_taskbar() {
    for screen in board rules; do
        xdotool key "${screen_key[$screen]}"
        wait_for_screen 2
        (($(taskbar_entries) == 1)) || fail "$(taskbar_entries) task-bar entries with the $screen screen"
        if [[ $screen == board ]]; then
            find_origin
            click_on Form2.Button1 # "NEXT"
        else
            xdotool key Return # "OK"
        fi
        wait_for_screen 1
        (($(taskbar_entries) == 1)) || fail "$(taskbar_entries) task-bar entries after the $screen screen"
    done
    xdotool key Escape
    expect_exit "$ExitNormally"
}

# Minimizing the board minimizes the program, which stays minimized until the person brings
# it back; activating the title screen, as a task bar does, brings back the board with its
# game.
journey_minimize() {
    title=$(active_window)
    xdotool key Return
    wait_for_screen 2
    board=$(active_window)
    find_origin
    click_cells 0
    xdotool windowminimize "$board"
    either_minimized() { iconic "$title" || iconic "$board"; }
    both_minimized() { iconic "$title" && iconic "$board"; }
    wait_for 5 either_minimized || fail "the window manager did not minimize the board"
    wait_for 5 both_minimized ||
        fail "the program did not stay minimized with the board (title screen: $(window_state_said "$title"); board: $(window_state_said "$board"))"
    holds 2 both_minimized ||
        fail "the program came back by itself after it was minimized (title screen: $(window_state_said "$title"); board: $(window_state_said "$board"))"
    wmctrl -i -a "$title"
    wait_for 5 settled_active "$board" ||
        fail "activating the program did not bring back the board (active: $(active_window_said); ours: $(windows_said))"
    await_shot minimize-restored placed check_marks minimize-restored "0   X X  "
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# With no window manager (a kiosk, an xinit session) the title screen fills the screen, and
# the program takes the keyboard itself: X leaves it with whatever window lies under the
# pointer, and the pointer here lies in the screen's far corner, away from where the screens
# open at their designed sizes.
journey_kiosk() {
    xdotool mousemove $((screen_w - 1)) $((screen_h - 1))
    start_app
    wait_for 10 visible_windows_are 1 || fail "the title screen did not show"
    title=$(xdotool search --onlyvisible --class '^io\.github\.tavroli\.Bushema$')
    title_size() { window_box "$title" | cut -d' ' -f3,4; }
    wait_for 5 test "$(title_size)" = "$screen_w $screen_h" ||
        fail "the title screen is $(title_size), not the whole screen"
    wait_for_screen 1
    xdotool key Return
    wait_for_screen 2
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# A digit typed at once after Enter on the title screen plays its cell on the board that
# Enter opened, however late the window manager moves the focus to it.
journey_digit_ahead() {
    title=$(active_window)
    xdotool key --delay 0 Return 6 # the middle row's right cell
    wait_for_screen 2
    # Where the window manager floats the board (i3), it fills the screen a moment after it
    # shows: found where it is then.
    board_whole
    find_origin
    await_shot digit-ahead placed check_marks digit-ahead "????X0???"
    # Again with the window manager stopped, so that it neither maps the next board nor moves
    # the focus before the digit is typed: X hands the digit to the title screen.
    click_on Form2.Button1 # "NEXT"
    wait_for_screen 1
    [[ -z ${wm_pid:-} ]] || kill -STOP -- "-$wm_pid"
    xdotool key Return
    # The program shows the board: the title screen's name takes a blank at its end.
    shows_board() { xprop -id "$title" _NET_WM_NAME | grep -q $'\u2800'; }
    wait_for 5 shows_board || fail "the program did not show the board"
    xdotool key 3 # the bottom row's right cell
    [[ -z ${wm_pid:-} ]] || kill -CONT -- "-$wm_pid"
    wait_for_screen 2
    board_whole
    find_origin
    await_shot digit-ahead-stopped placed check_marks digit-ahead-stopped "????????X"
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# Enter typed while the program is busy with NEXT (stopped here, as under a heavy load)
# opens the next board once the program is through with NEXT.
journey_enter_ahead() {
    xdotool key Return
    wait_for_screen 2
    board_whole
    find_origin
    kill -STOP "$app_pid"
    click_on Form2.Button1 # "NEXT"
    # Asking where the pointer is makes the X server handle the keys before: they wait for the
    # program.
    xdotool key Return getmouselocation >/dev/null
    kill -CONT "$app_pid"
    # The next game's board: the person has the crosses, and it starts empty.
    next_board() {
        check_board_lines "$1"
        check_marks "$1" "         "
    }
    await_shot enter-ahead placed next_board enter-ahead
    board_whole
    await_shot enter-ahead-whole placed next_board enter-ahead-whole
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# NEXT on the board and OK on the title screen at once, before the program has read the
# window system's notices of the first (as a screen reader's actions press them, or a program
# that drives this one): the board shows again, and the program stays up.
journey_next_ok_at_once() {
    find_origin
    title=$(active_window)
    read -r x y w h <<<"${box[Form1.BitBtn1]}"
    ok_x=$((ox + x + w / 2)) ok_y=$((oy + y + h / 2))
    xdotool key Return
    wait_for_screen 2
    board=$(active_window)
    # The board restored and out of the way of the title screen's OK; the focus moved to NEXT.
    restore "$board"
    expect_size "${client_w[Form2]}" "${client_h[Form2]}"
    xdotool windowmove "$board" 0 $((ok_y + 60))
    below_ok() { (($(window_box "$board" | cut -d' ' -f2) > ok_y + 40)); }
    wait_for 5 below_ok || fail "the board did not move out of the way of OK"
    xdotool key Tab
    wait_for_still
    xdotool key --delay 0 space mousemove "$ok_x" "$ok_y" click 1
    # The board again, scrolled as it was left (its lines lie elsewhere than at a first showing).
    # A click that arrives together with the end of NEXT's showing is still lost at times (input
    # typed ahead of a showing's end is not yet delivered after it): pressed again then, as a
    # person would, and said so. What this journey holds the program to is the next one.
    if ! wait_for 3 visible_windows_are 2; then
        echo "note: OK pressed at once after NEXT was lost; pressed again" >&2
        xdotool mousemove "$ok_x" "$ok_y" click 1
    fi
    wait_for 10 visible_windows_are 2 ||
        fail "the board did not show again (title screen: $(window_state_said "$title"); board: $(window_state_said "$board"))"
    wait_for 10 active_window_is_ours || fail "no window of ours is active (active: $(active_window_said))"
    wait_for_still
    both_shown() { shown "$title" && shown "$(active_window)"; }
    holds 2 both_shown ||
        fail "the program minimized itself (title screen: $(window_state_said "$title"); active: $(active_window_said))"
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

# Runs the journey of that name: journey_NAME, its dashes written as underscores.
journey() {
    local function=journey_${1//-/_}
    declare -F "$function" >/dev/null || fail "unknown journey $1"
    "$function"
}

# Each journey starts the program and waits for its title screen; the kiosk's starts its own.
start_and_run() {
    if [[ $1 != kiosk ]]; then
        start_app
        wait_for_screen 1
    fi
    journey "$1"
}

start_x
run_journeys start_and_run "$@"
