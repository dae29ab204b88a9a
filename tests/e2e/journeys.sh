#!/usr/bin/env bash
# End-to-end journeys of the real binary: ./journeys.sh BINARY JOURNEY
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

case $TEST_NAME in
title-esc)
    xprop -id "$(xdotool getactivewindow)" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ ||
        fail "the title screen is not maximized"
    read -r w h < <(client_size)
    ((w == 1024 && h > 700)) || fail "title screen is $w x $h, not the whole screen"
    read -r ox oy < <(client_origin)
    screenshot title
    expect_pixel title $((ox + 900)) $((oy + 700)) $yellow
    expect_pixel title $((ox + 5)) $((oy + 5)) $yellow
    # Red letters inside both title labels, none between or beside them.
    (($(count_colour title $((ox + 10)) $((oy + 42)) 631 137 "#$red") > 2000)) ||
        fail "no red letters in the first title label"
    (($(count_colour title $((ox + 49)) $((oy + 191)) 480 137 "#$red") > 2000)) ||
        fail "no red letters in the second title label"
    (($(count_colour title $((ox + 650)) $((oy + 30)) 370 150 "#$red") == 0)) ||
        fail "red right of the title"
    (($(count_colour title $((ox)) $((oy + 340)) 1024 400 "#$red") == 0)) ||
        fail "red below the title"
    # The buttons' faces where the layout puts them, yellow just outside.
    for box in "544 187 63 22" "544 252 81 22" "544 317 63 22"; do
        read -r bx by bw bh <<<"$box"
        expect_pixel title $((ox + bx + bw / 2)) $((oy + by + 2)) "$(pixel title $((ox + bx + bw - 6)) $((oy + by + 2)))"
        [[ $(pixel title $((ox + bx + 5)) $((oy + by + 3))) != "$yellow" ]] || fail "no button at $box"
        expect_pixel title $((ox + bx - 2)) $((oy + by + bh / 2)) $yellow
        expect_pixel title $((ox + bx + bw + 1)) $((oy + by + bh / 2)) $yellow
    done
    # The credit lines in their colours, inside their boxes.
    (($(count_colour title $((ox + 211)) $((oy + 349)) 159 19 "#$green") > 20)) ||
        fail "no green credit line"
    (($(count_colour title $((ox + 254)) $((oy + 400)) 88 13 "#0000ff") > 5)) ||
        fail "no blue credit line"
    # Each button's glyph in its colour, left of its black caption.
    for glyph in "544 187 63 $green" "544 252 81 c00000" "544 317 63 008080"; do
        read -r bx by bw colour <<<"$glyph"
        read -r glyph_left glyph_right < <(colour_span title $((ox + bx + 3)) $((oy + by + 3)) \
            $((bw - 6)) 16 "#$colour") || true
        # Inside the dotted focus frame, which is black too.
        read -r caption_left caption_right < <(colour_span title $((ox + bx + 5)) $((oy + by + 6)) \
            $((bw - 10)) 10 "#000000") || true
        caption_left=$((caption_left + 2))
        [[ -n ${glyph_left:-} && -n ${caption_left:-} ]] || fail "no glyph or caption on the button at $bx,$by"
        ((glyph_right < caption_left)) || fail "the glyph is not left of the caption at $bx,$by"
        unset glyph_left glyph_right caption_left caption_right
    done
    xdotool key Escape
    expect_exit 0
    ;;
esc)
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
    read -r ox oy < <(client_origin)
    screenshot rules
    # Navy text on yellow in the rules text box; the buttons right of it.
    (($(count_colour rules $((ox + 5)) $((oy + 5)) 550 200 "#000080") > 200)) ||
        fail "no navy text in the rules"
    expect_pixel rules $((ox + 700)) $((oy + 300)) $yellow
    # The text box's sunken border on its four edges, the yellow screen just right of it.
    for edge in "0 300" "560 300" "300 0" "300 552"; do
        read -r ex ey <<<"$edge"
        [[ $(pixel rules $((ox + ex)) $((oy + ey))) != "$yellow" ]] || fail "no border at $edge"
    done
    expect_pixel rules $((ox + 562)) $((oy + 300)) $yellow
    # Its buttons where the layout puts them, yellow around them.
    for box in "570 24 63 22" "570 63 63 22"; do
        read -r bx by bw bh <<<"$box"
        [[ $(pixel rules $((ox + bx + 5)) $((oy + by + 3))) != "$yellow" ]] || fail "no button at $box"
        expect_pixel rules $((ox + bx - 2)) $((oy + by + bh / 2)) $yellow
        expect_pixel rules $((ox + bx + bw + 1)) $((oy + by + bh / 2)) $yellow
        expect_pixel rules $((ox + bx + bw / 2)) $((oy + by - 2)) $yellow
        expect_pixel rules $((ox + bx + bw / 2)) $((oy + by + bh + 1)) $yellow
    done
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
    read -r ox oy < <(client_origin)
    screenshot board
    # The paint box lies at (-7, -13): its grid lines at x 221 and 442, y 160 and 320.
    expect_pixel board $((ox + 221 - 7)) $((oy + 100)) $purple
    expect_pixel board $((ox + 442 - 7)) $((oy + 400)) $purple
    expect_pixel board $((ox + 100)) $((oy + 160 - 13)) $purple
    expect_pixel board $((ox + 300)) $((oy + 320 - 13)) $purple
    # The computer's green cross through the centre of the centre cell.
    expect_pixel board $((ox + 331 - 7)) $((oy + 240 - 13)) $green
    expect_pixel board $((ox + 100)) $((oy + 80)) $yellow
    expect_pixel board $((ox + 800)) $((oy + 600)) $yellow
    xdotool key Escape
    expect_exit 2
    ;;
two-games)
    xdotool key Return
    wait_for_screen 2
    read -r ox oy < <(client_origin)
    for game in 1 2; do
        if ((game == 2)); then
            # After "NEXT" the person has crosses and the board starts empty.
            screenshot "game2-start"
            (($(count_colour game2-start $((ox + 221 - 7 + 10)) $((oy + 160 - 13 + 10)) 200 140 "#$green") == 0)) ||
                fail "the second game does not start empty"
        fi
        for cell in 0 1 2 3 4 5 6 7 8; do
            x=$((cell % 3 * 221 + 60 - 7))
            y=$((cell / 3 * 160 + 60 - 13))
            xdotool mousemove $((ox + x)) $((oy + y)) click 1
            sleep 0.1
        done
        sleep 0.3
        screenshot "game$game-end"
        # The message: red letters in the result label's box, from its left and top edges on.
        (($(count_colour "game$game-end" $((ox + 137)) $((oy + 238)) 420 40 "#$red") > 100)) ||
            fail "no result message after game $game"
        (($(count_colour "game$game-end" $((ox + 100)) $((oy + 238)) 37 40 "#$red") == 0)) ||
            fail "red left of the result label after game $game"
        (($(count_colour "game$game-end" $((ox + 137)) $((oy + 200)) 420 38 "#$red") == 0)) ||
            fail "red above the result label after game $game"
        # The marks: green strokes in at least five cells.
        marked=0
        for cell in 0 1 2 3 4 5 6 7 8; do
            x=$((cell % 3 * 221 + 20 - 7))
            y=$((cell / 3 * 160 + 20 - 13))
            if (($(count_colour "game$game-end" $((ox + x)) $((oy + y)) 180 120 "#$green") > 50)); then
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
fixed-border)
    # Restored, each screen has its designed client size, and dragging an edge cannot change it.
    size_is() { test "$(client_size)" = "$1 $2"; }
    expect_size() {
        wait_for 5 size_is "$1" "$2" || fail "client area $(client_size), expected $1 $2"
    }
    wmctrl -r :ACTIVE: -b remove,maximized_vert,maximized_horz
    expect_size 800 553
    sleep 0.3
    read -r ox oy < <(client_origin)
    screenshot title-restored
    # Restored, the components keep their places in the client area.
    (($(count_colour title-restored $((ox + 10)) $((oy + 42)) 631 137 "#$red") > 2000)) ||
        fail "no red letters in the first title label, restored"
    for box in "544 187 63 22" "544 252 81 22" "544 317 63 22"; do
        read -r bx by bw bh <<<"$box"
        [[ $(pixel title-restored $((ox + bx + 5)) $((oy + by + 3))) != "$yellow" ]] ||
            fail "no button at $box, restored"
        expect_pixel title-restored $((ox + bx - 2)) $((oy + by + bh / 2)) $yellow
        expect_pixel title-restored $((ox + bx + bw + 1)) $((oy + by + bh / 2)) $yellow
    done
    xdotool windowsize "$(xdotool getactivewindow)" 600 400
    sleep 0.3
    expect_size 800 553
    wmctrl -r :ACTIVE: -b add,maximized_vert,maximized_horz
    wide() { test "$(client_size | cut -d' ' -f1)" = 1024; }
    wait_for 5 wide || fail "not maximized again"
    xdotool key Return
    wait_for_screen 2
    wmctrl -r :ACTIVE: -b remove,maximized_vert,maximized_horz
    expect_size 398 339
    sleep 0.3
    read -r ox oy < <(client_origin)
    screenshot board-restored
    # Scroll bars along the right and bottom edges; the board's grid line at x 221 within.
    [[ $(pixel board-restored $((ox + 392)) $((oy + 100))) != "$yellow" ]] || fail "no vertical scroll bar"
    [[ $(pixel board-restored $((ox + 100)) $((oy + 333))) != "$yellow" ]] || fail "no horizontal scroll bar"
    expect_pixel board-restored $((ox + 221 - 7)) $((oy + 100)) $purple
    xdotool key Escape
    expect_exit 2
    ;;
session)
    # Three games, the rules screen with typing, and the way out: for memory checkers.
    for game in 1 2 3; do
        xdotool key Return
        wait_for_screen 2
        read -r ox oy < <(client_origin)
        for cell in 0 1 2 3 4 5 6 7 8; do
            xdotool mousemove $((ox + cell % 3 * 221 + 53)) $((oy + cell / 3 * 160 + 47)) click 1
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
