#!/usr/bin/env bash
# End-to-end journeys of the real binary: ./journeys.sh BINARY JOURNEY
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
APP=$1
TEST_NAME=$2
source "$(dirname "$0")/lib.sh"

start_x
start_app
wait_for_screen 1

yellow=f3dc0c
red=ff0000
green=008000
purple=800080

# The title screen's components where the layout puts them, in a screenshot of it.
check_title_boxes() {
    local shot=$1 name key box
    for component in "BitBtn1 544 187 63 22" "BitBtn2 544 252 81 22" "BitBtn3 544 317 63 22"; do
        read -r name box <<<"$component"
        expect_box "$shot" "$name" "$(around "$box")" not-yellow "$(edges "$box")"
    done
    # A label shows no box of its own: its letters, centred at the top of its box, show it.
    for component in "Label1 title1 10 42 631 137" "Label5 title2 49 191 480 137" \
        "Label2 credit1 211 349 159 19" "Label4 credit2 254 400 88 13"; do
        read -r name key box <<<"$component"
        expect_box "$shot" "$name" "$(around "$box")" not-yellow "$(lettering "$key")"
    done
}

check_title() {
    local shot=$1
    check_title_boxes "$shot"
    # The title in red inside both label boxes, nothing but yellow around the components.
    (($(count_colour "$shot" $((ox + 10)) $((oy + 42)) 631 137 "#$red") > 2000)) ||
        fail "no red letters in the first title label"
    (($(count_colour "$shot" $((ox + 49)) $((oy + 191)) 480 137 "#$red") > 2000)) ||
        fail "no red letters in the second title label"
    (($(count_colour "$shot" $((ox + 650)) $((oy + 30)) 150 150 "#$yellow") == 150 * 150)) ||
        fail "something right of the title"
    (($(count_colour "$shot" $((ox)) $((oy + 420)) 800 133 "#$yellow") == 800 * 133)) ||
        fail "something below the credit lines"
    # The credit lines in their colours.
    (($(count_colour "$shot" $((ox + 211)) $((oy + 349)) 159 19 "#$green") > 20)) ||
        fail "no green credit line"
    (($(count_colour "$shot" $((ox + 254)) $((oy + 400)) 88 13 "#0000ff") > 5)) ||
        fail "no blue credit line"
    check_glyph "$shot" 544 187 63 $green
    check_glyph "$shot" 544 252 81 c00000
    check_glyph "$shot" 544 317 63 008080
}

# A bitmap button's glyph in its colour, left of its black caption.
check_glyph() {
    local shot=$1 bx=$2 by=$3 bw=$4 colour=$5 glyph caption
    read -r -a glyph <<<"$(ink_box "$shot" $((ox + bx + 3)) $((oy + by + 3)) $((bw - 6)) 16 "#$colour")"
    # Inside the dotted focus frame, which is black too.
    read -r -a caption <<<"$(ink_box "$shot" $((ox + bx + 5)) $((oy + by + 6)) $((bw - 10)) 10 "#000000")"
    ((${#glyph[@]} == 4 && ${#caption[@]} == 4)) || fail "no glyph or caption on the button at $bx,$by"
    ((glyph[2] < caption[0])) || fail "the glyph is not left of the caption at $bx,$by"
}

# The rules screen: the text box with its sunken border and navy text, the buttons beside it.
check_rules() {
    local shot=$1 name box
    # Its lower edge is the client area's last row when restored.
    expect_box "$shot" Memo1 "0 0 565 553" not-yellow "0 0 560 552"
    for edge in "0 300" "560 300" "300 0" "300 552"; do
        read -r ex ey <<<"$edge"
        [[ $(pixel "$shot" $((ox + ex)) $((oy + ey))) != "$yellow" ]] || fail "no border at $edge"
    done
    (($(count_colour "$shot" $((ox + 5)) $((oy + 5)) 550 200 "#000080") > 200)) ||
        fail "no navy text in the rules"
    expect_pixel "$shot" $((ox + 300)) $((oy + 400)) $yellow
    for component in "BitBtn1 570 24 63 22" "BitBtn2 570 63 63 22"; do
        read -r name box <<<"$component"
        expect_box "$shot" "$name" "$(around "$box")" not-yellow "$(edges "$box")"
    done
    check_glyph "$shot" 570 24 63 $green
    check_glyph "$shot" 570 63 63 c00000
    expect_pixel "$shot" $((ox + 700)) $((oy + 300)) $yellow
}

# The board at the start of a game: the paint box at (-7, -13), 664 x 482, its lines 7 pixels
# wide: the grid lines at x 221 and 442, y 160 and 320 of the box, its right and bottom frame.
check_board_lines() {
    local shot=$1
    expect_box "$shot" grid-x1 "150 100 150 1" "#$purple" "211 100 217 100"
    expect_box "$shot" grid-y1 "100 100 1 100" "#$purple" "100 144 100 150"
}

check_board_buttons() {
    local shot=$1 name box
    for component in "BitBtn2 570 31 63 22" "Button1 572 72 66 26"; do
        read -r name box <<<"$component"
        expect_box "$shot" "$name" "$(around "$box")" not-yellow "$(edges "$box")"
    done
}

check_board() {
    local shot=$1
    check_board_lines "$shot"
    expect_box "$shot" grid-x2 "380 400 150 1" "#$purple" "432 400 438 400"
    expect_box "$shot" grid-y2 "300 250 1 100" "#$purple" "300 304 300 310"
    expect_box "$shot" PaintBox1 "0 0 720 520" not-yellow "0 0 656 468"
    check_board_buttons "$shot"
    check_glyph "$shot" 570 31 63 c00000
    # The computer's cross in the centre cell, the others blank.
    check_marks "$shot" "    X    "
    expect_pixel "$shot" $((ox + 800)) $((oy + 600)) $yellow
}

# The marks on the board, cells 0 to 8 left to right, top to bottom: X, 0, a blank, or ? for a
# cell not to check. A cell is 221 x 160 pixels; marks span it, drawn with a 7 pixel pen.
check_marks() {
    local shot=$1 marks=$2 cell x0 y0
    for cell in 0 1 2 3 4 5 6 7 8; do
        read -r x0 y0 < <(cell_corner "$cell")
        case ${marks:cell:1} in
        0)
            # An ellipse through the cell's edges, filled with the cyan brush inside its outline.
            local left=$((x0 + 4 < 0 ? 0 : x0 + 4)) top=$((y0 + 4 < 0 ? 0 : y0 + 4))
            # Searched up to 3 pixels beyond the cell, short of a neighbour's fill.
            local rx=$((x0 - 3 < 0 ? 0 : x0 - 3)) ry=$((y0 - 3 < 0 ? 0 : y0 - 3))
            expect_box "$shot" "nought$cell" "$rx $ry $((x0 + 224 - rx)) $((y0 + 163 - ry))" \
                "#61d8e9" "$left $top $((x0 + 216)) $((y0 + 155))"
            ;;
        X)
            # Both diagonals: green at their quarter points, yellow away from them.
            for point in "55 40" "166 40" "55 120" "166 120"; do
                read -r px py <<<"$point"
                expect_pixel "$shot" $((ox + x0 + px)) $((oy + y0 + py)) $green
            done
            expect_pixel "$shot" $((ox + x0 + 110)) $((oy + y0 + 20)) $yellow
            expect_pixel "$shot" $((ox + x0 + 20)) $((oy + y0 + 80)) $yellow
            ;;
        ' ')
            local inside=("$shot" $((ox + x0 + 12)) $((oy + y0 + 12)) 197 136)
            (($(count_colour "${inside[@]}" "#$green") + $(count_colour "${inside[@]}" "#61d8e9") == 0)) ||
                fail "a mark in the blank cell $cell on $shot"
            ;;
        esac
    done
}

# The result message: red letters from the label's left and top edges on, as wide as the text.
check_result() {
    local shot=$1 message=$2
    expect_box "$shot" result "100 200 600 100" reddish "$(lettering "$message")"
    # Transparent: the board's first grid line shows through the label's box above the letters.
    expect_pixel "$shot" $((ox + 214)) $((oy + 241)) $purple
}

# Clicks the cells of the board one after the other: 0 to 8, left to right, top to bottom.
click_cells() {
    local cell
    for cell in "$@"; do
        click_cell "$cell"
        sleep 0.1
    done
    sleep "${SETTLE:-0.3}"
}

# Restores a window, or maximizes it again and waits until it is: the active one unless one is
# named.
restore() {
    wmctrl -i -r "${1:-$(xdotool getactivewindow)}" -b remove,maximized_vert,maximized_horz
}

wide() { test "$(client_size | cut -d' ' -f1)" = 1024; }

# The window manager says so as well as giving the size: the program keeps the state it was told.
maximized() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

maximize() {
    local window=${1:-$(xdotool getactivewindow)}
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    wait_for 5 wide || fail "not maximized again"
    wait_for 5 maximized "$window" || fail "the window manager does not say it is maximized"
}

active_is() { test "$(xdotool getactivewindow 2>/dev/null)" = "$1"; }

iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }

# The task-bar entries of the program, as task bars count them: its managed windows that
# belong to no other window and do not ask to be left out.
taskbar_entries() {
    local window count=0
    for window in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        [[ $(xprop -id "$window" _NET_WM_PID | grep -o '[0-9]*$') == "$app_pid" ]] || continue
        xprop -id "$window" WM_TRANSIENT_FOR | grep -q 'window id' && continue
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

# The restored board after a held drag: its lines, and scroll bars along both edges.
check_edge_held() {
    check_board_lines edge-held
    [[ $(pixel edge-held $((ox + 392)) $((oy + 100))) != "$yellow" ]] || fail "no vertical scroll bar"
    [[ $(pixel edge-held $((ox + 100)) $((oy + 333))) != "$yellow" ]] || fail "no horizontal scroll bar"
}

# Takes the screenshot $1 again until the check (a command and its arguments) passes on it, for
# at most WAIT seconds; the last try's failure is the test's. A check's fail ends only its own
# subshell while it is tried.
await_shot() {
    local shot=$1 tries=$((${WAIT:-10} * 4))
    shift
    while ((tries-- > 0)); do
        screenshot "$shot"
        if ("$@") >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.25
    done
    screenshot "$shot"
    "$@"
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

case $TEST_NAME in
title-esc)
    xprop -id "$(xdotool getactivewindow)" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ ||
        fail "the title screen is not maximized"
    read -r w h < <(client_size)
    ((w == 1024 && h > 700)) || fail "title screen is $w x $h, not the whole screen"
    find_origin
    screenshot title
    check_title title
    expect_pixel title $((ox + 900)) $((oy + 700)) $yellow
    xdotool key Escape
    expect_exit 0
    ;;
title-close)
    wmctrl -c "ТАВРОЛИ-БУШЕМА"
    expect_exit 0
    ;;
enter-esc)
    xdotool key Return
    wait_for_screen 2
    xdotool key Escape
    expect_exit 2
    ;;
help-esc)
    xdotool key h
    wait_for_screen 2
    find_origin
    screenshot rules
    check_rules rules
    restore
    expect_size 800 553
    sleep 0.3
    find_origin
    screenshot rules-restored
    check_rules rules-restored
    xdotool key Escape
    expect_exit 3
    ;;
help-ok-ok)
    xdotool key h
    wait_for_screen 2
    xdotool key Return # "OK" has the focus
    wait_for_screen 1
    xdotool key Return
    wait_for_screen 2
    find_origin
    screenshot board
    check_board board
    xdotool key Escape
    expect_exit 2
    ;;
two-games)
    xdotool key Return
    wait_for_screen 2
    find_origin
    for game in 1 2; do
        if ((game == 2)); then
            # After "NEXT" the person has crosses and the board starts empty.
            screenshot "game2-start"
            check_board_lines game2-start
            check_marks game2-start "         "
        fi
        click_cells 0 1 2 3 4 5 6 7 8
        screenshot "game$game-end"
        check_result "game$game-end" lost
        # The marks: green strokes in at least five cells.
        marked=0
        for cell in 0 1 2 3 4 5 6 7 8; do
            read -r x y < <(cell_corner "$cell")
            if (($(count_colour "game$game-end" $((ox + x + 20)) $((oy + y + 20)) 180 120 "#$green") > 50)); then
                marked=$((marked + 1))
            fi
        done
        ((marked >= 5)) || fail "only $marked cells hold marks after game $game"
        if ((game == 1)); then
            xdotool mousemove $((ox + 572 + 33)) $((oy + 72 + 13)) click 1 # "NEXT"
            wait_for_screen 1
            xdotool key Return
            wait_for_screen 2
        fi
    done
    xdotool key Escape
    expect_exit 2
    ;;
draw)
    # A game that fills the board without a line: the computer's replies are always the same.
    xdotool key Return
    wait_for_screen 2
    find_origin
    click_cells 0 2 7 3
    screenshot draw
    check_result draw draw
    # The message's box was drawn anew over the middle row's left cells.
    check_marks draw "0X0??XX0X"
    xdotool key Escape
    expect_exit 2
    ;;
fixed-border)
    # Restored, each screen has its designed client size, and dragging an edge cannot change it.
    restore
    expect_size 800 553
    sleep 0.3
    find_origin
    screenshot title-restored
    check_title title-restored
    xdotool windowsize "$(xdotool getactivewindow)" 600 400
    sleep 0.3
    expect_size 800 553
    maximize
    xdotool key Return
    wait_for_screen 2
    restore
    expect_size 398 339
    sleep 0.3
    find_origin
    screenshot board-restored
    # Scroll bars along the right and bottom edges; the board's grid lines within.
    [[ $(pixel board-restored $((ox + 392)) $((oy + 100))) != "$yellow" ]] || fail "no vertical scroll bar"
    [[ $(pixel board-restored $((ox + 100)) $((oy + 333))) != "$yellow" ]] || fail "no horizontal scroll bar"
    check_board_lines board-restored
    xdotool key Escape
    expect_exit 2
    ;;
window-actions)
    # Minimize and restore, restore and maximize, an edge drag, scrolling, the title screen
    # activated: the game in progress stays on the screen and goes on as if nothing happened.
    title=$(xdotool getactivewindow)
    xdotool key Return
    wait_for_screen 2
    board=$(xdotool getactivewindow)
    find_origin
    click_cells 0 # the person's nought; the computer's second cross in a corner
    game="0   X X  "
    screenshot actions-start
    check_marks actions-start "$game"
    xdotool windowminimize "$board"
    wait_for 5 iconic "$title" || fail "minimizing the board did not minimize the program"
    wmctrl -i -a "$title" # as a task bar restores the program
    wait_for 5 active_is "$board" || fail "the board did not come back in front"
    ! iconic "$board" || fail "the board stayed minimized"
    wait_for_still
    screenshot actions-restored
    check_marks actions-restored "$game"
    restore "$board"
    expect_size 398 339
    drag_edge "$board"
    expect_size 398 339
    find_origin
    xdotool mousemove $((ox + 150)) $((oy + 150)) click --repeat 4 5 click --repeat 4 7
    sleep "${SETTLE:-0.3}"
    maximize "$board"
    sleep "${SETTLE:-0.3}"
    find_origin
    screenshot actions-maximized
    check_marks actions-maximized "$game"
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
    expect_exit 2
    ;;
pointer)
    # The board appears under a pointer that does not move: a click goes where the pointer is,
    # also after the restored board was scrolled under it with the wheel.
    find_origin
    xdotool mousemove $((ox + 544 + 31)) $((oy + 187 + 11)) click 1 # "OK"
    wait_for_screen 2
    xdotool click 1 # over cell (2,3)
    sleep "${SETTLE:-0.3}"
    find_origin
    screenshot pointer-start
    check_marks pointer-start "X   X0   " # the computer answers in a corner
    restore
    expect_size 398 339
    sleep "${SETTLE:-0.3}"
    find_origin
    xdotool mousemove $((ox + 193)) $((oy + 100)) # over cell (1,1), which is taken
    xdotool click --repeat 10 7 # the board scrolls left under it, as far as it goes
    sleep "${SETTLE:-0.3}"
    xdotool click 1 # now over cell (1,3)
    sleep "${SETTLE:-0.3}"
    maximize
    sleep "${SETTLE:-0.3}"
    find_origin
    screenshot pointer-end
    check_result pointer-end lost
    check_marks pointer-end "X?0??0??X"
    xdotool key Escape
    expect_exit 2
    ;;
edge-held)
    # An edge of the restored board dragged and held still a while before the release: the
    # designed size comes back, drawn once: the grid where the layout puts it, scroll bars along
    # the right and bottom edges of the client area; a click lands in the cell under the pointer.
    xdotool key Return
    wait_for_screen 2
    board=$(xdotool getactivewindow)
    restore "$board"
    expect_size 398 339
    drag_edge "$board" 1.5
    expect_size 398 339
    find_origin
    await_shot edge-held check_edge_held
    # Nothing of a second layout: the frame's edge lies right beside the client area.
    read -r _ _ w h < <(window_box "$board")
    ((w == 398 && h == 339)) || fail "the window is $w x $h"
    click_cell 0
    await_shot edge-held-click check_marks edge-held-click "0???X????" # the rest lies beyond the client area
    xdotool key Escape
    expect_exit 2
    ;;
maximize-again)
    # The board and the rules screen restored can be minimized and maximized again, by request
    # as by the title bar's buttons, as often as the person likes; and they open maximized again.
    for screen in board rules; do
        key=h
        [[ $screen == board ]] && key=Return
        xdotool key "$key"
        wait_for_screen 2
        owned=$(xdotool getactivewindow)
        for round in 1 2; do
            restore "$owned"
            expect_size "$([[ $screen == board ]] && echo 398 || echo 800)" \
                "$([[ $screen == board ]] && echo 339 || echo 553)"
            wait_for 5 offers "$owned" MAXIMIZE_HORZ || fail "no maximize offered for the restored $screen screen (round $round)"
            offers "$owned" MINIMIZE || fail "no minimize offered for the $screen screen"
            maximize "$owned"
        done
        # Maximized again, the screen opens maximized after "NEXT" (the board) or "OK" (the rules).
        if [[ $screen == board ]]; then
            find_origin
            xdotool mousemove $((ox + 572 + 33)) $((oy + 72 + 13)) click 1 # "NEXT"
        else
            xdotool key Return # "OK" has the focus
        fi
        wait_for_screen 1
        xdotool key "$key"
        wait_for_screen 2
        wait_for 5 wide || fail "the $screen screen opened again at $(client_size), not maximized"
        xdotool key Escape # ends the program from either screen
        expect_exit "$([[ $screen == board ]] && echo 2 || echo 3)"
        start_app
        wait_for_screen 1
    done
    xdotool key Escape
    expect_exit 0
    ;;
caption)
    # Every screen's title bar says the program's name, and nothing else.
    for key in Return h; do
        xdotool key "$key"
        wait_for_screen 2
        name=$(shown_name "$(xdotool getactivewindow)")
        [[ $name == "ТАВРОЛИ-БУШЕМА" ]] || fail "the title bar says \"$name\""
        xdotool key Escape # ends the program from either screen
        expect_exit "$([[ $key == Return ]] && echo 2 || echo 3)"
        start_app
        wait_for_screen 1
        name=$(shown_name "$(xdotool getactivewindow)")
        [[ $name == "ТАВРОЛИ-БУШЕМА" ]] || fail "the title screen's title bar says \"$name\""
    done
    xdotool key Escape
    expect_exit 0
    ;;
one-program)
    # The board and the rules screen belong to the title screen: one task-bar entry, minimized
    # and restored together, the screen that shows always in front.
    title=$(xdotool getactivewindow)
    for screen in board rules; do
        key=h code=3
        [[ $screen == board ]] && key=Return code=2
        xdotool key "$key"
        wait_for_screen 2
        owned=$(xdotool getactivewindow)
        xprop -id "$owned" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$title")" ||
            fail "the $screen screen does not belong to the title screen"
        (($(taskbar_entries) == 1)) || fail "$(taskbar_entries) task-bar entries with the $screen screen"
        xdotool windowminimize "$owned"
        wait_for 5 iconic "$title" || fail "minimizing the $screen screen left the title screen up"
        wmctrl -i -a "$title"
        wait_for 5 active_is "$owned" || fail "restoring brought back the title screen, not the $screen screen"
        # A click on the blocked title screen brings the screen that shows to the front.
        restore
        sleep "${SETTLE:-0.3}"
        xdotool mousemove 20 740 click 1
        sleep "${SETTLE:-0.3}"
        wait_for 5 active_is "$owned" || fail "a click on the title screen took the $screen screen's place"
        xdotool key Escape
        expect_exit "$code"
        start_app
        wait_for_screen 1
        title=$(xdotool getactivewindow)
    done
    xdotool key Escape
    expect_exit 0
    ;;
russian-layout)
    # The key that carries H opens the rules in a Russian layout, where it types "р".
    setxkbmap -layout ru
    for keys in Cyrillic_er alt+Cyrillic_er; do
        xdotool key "$keys"
        wait_for_screen 2
        xdotool key Return # "OK"
        wait_for_screen 1
    done
    xdotool key Escape
    expect_exit 0
    ;;
high-dpi)
    # Run at twice the pixel density (QT_SCALE_FACTOR=2) on a screen twice as large: every box,
    # letter and line lands where the layout puts it, at two device pixels to a pixel.
    SCALE=2
    TOLERANCE=2
    read -r w h < <(client_size)
    ((w == 2048 && h > 1400)) || fail "title screen is $w x $h, not the whole screen"
    find_origin
    screenshot hidpi-title
    check_title_boxes hidpi-title
    # The glyphs drawn for the density: the check mark's green reaches 2 pixels per stroke row.
    (($(count_colour hidpi-title $((ox + 1088)) $((oy + 374)) 126 44 "#$green") > 150)) ||
        fail "no green check mark on OK"
    xdotool key Return
    wait_for_screen 2
    find_origin
    screenshot hidpi-board
    # The grid lines, 7 pixels of the layout wide, sharp at 14 device pixels.
    expect_box hidpi-board grid-x1 "300 200 300 1" "#$purple" "421 200 434 200"
    expect_box hidpi-board grid-y1 "200 200 1 200" "#$purple" "200 287 200 300"
    expect_pixel hidpi-board $((ox + 420)) $((oy + 200)) $yellow # no blurred edge
    expect_pixel hidpi-board $((ox + 435)) $((oy + 200)) $yellow
    expect_box hidpi-board PaintBox1 "0 0 1440 1040" not-yellow "0 0 1313 937"
    check_board_buttons hidpi-board
    click_cells 0 2 7 3
    screenshot hidpi-draw
    expect_box hidpi-draw result "200 400 1200 200" reddish "$(lettering draw)"
    xdotool key Escape
    expect_exit 2
    ;;
session)
    # Three games, the rules screen with typing, and the way out: for memory checkers.
    for game in 1 2 3; do
        xdotool key Return
        wait_for_screen 2
        find_origin
        for cell in 0 1 2 3 4 5 6 7 8; do
            click_cell "$cell"
            sleep "${SETTLE:-0.3}"
        done
        xdotool mousemove $((ox + 572 + 33)) $((oy + 72 + 13)) click 1 # "NEXT"
        wait_for_screen 1
        xdotool key --clearmodifiers Shift+Tab Tab # the focus back on "OK"
    done
    xdotool key h
    wait_for_screen 2
    xdotool key Tab Tab
    xdotool type --delay 50 "Привет, мир"
    # xdotool types Cyrillic by remapping a key for a moment; let the program see the keyboard
    # map restored before the next keys.
    sleep 1
    for key in Return Escape Tab Return; do # a new line, Esc kept by the text, then "OK"
        xdotool key $key
        sleep 0.2
    done
    wait_for_screen 1
    xdotool key Escape
    expect_exit 0
    ;;
*)
    fail "unknown journey $TEST_NAME"
    ;;
esac
echo "ok: $TEST_NAME"
