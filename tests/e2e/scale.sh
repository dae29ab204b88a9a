#!/usr/bin/env bash
# A journey at a fractional scale, Qt's own (QT_SCALE_FACTOR) or the desktop's font resolution
# (XFT_DPI, set as the X server's Xft.dpi, which Qt follows on X): every screen whole, and a click
# near an edge of each of the nine cells lands in that cell. ./scale.sh BINARY
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
APP=$1
TEST_NAME=scaled
# Device pixels to a pixel of the layout, as a fraction: num/den.
if [[ -n ${XFT_DPI:-} ]]; then
    num=$XFT_DPI den=96
else
    num=$(awk "BEGIN { printf \"%d\", ${QT_SCALE_FACTOR:?} * 100 }") den=100
fi
SCALE=$num/$den
source "$(dirname "$0")/lib.sh"

# A coordinate of the layout in device pixels, rounded down or up.
down() { echo $(($1 * num / den)); }
up() { echo $((($1 * num + den - 1) / den)); }

# The facts in device pixels at this scale: the tool that measures them takes Qt's factor only.
factor=$(awk "BEGIN { print $num / $den }")
QT_SCALE_FACTOR=$factor load_facts

# Runs a check of a screen on a screenshot of it, $1, taken anew until the check passes or WAIT
# seconds have passed; the last try's failure is the journey's.
checked() {
    wait_for "${WAIT:-10}" passes "$@" && return 0
    screenshot "$1"
    find_origin
    "$2" "$1"
}

passes() {
    screenshot "$1"
    find_origin
    ("$2" "$1")
}

# The screens fill the screen, and their components lie where the layout puts them, scaled.
TOLERANCE=2
whole_screen() {
    local w
    read -r w _ < <(client_size)
    ((w == ${SCREEN%%x*}))
}
# The region around a component's box, as around() gives it, cut at the client area's top and
# left edges: the window's frame lies beyond them.
within() {
    local x y w h
    read -r x y w h <<<"$(around "$1")"
    ((x >= 0)) || { w=$((w + x)) && x=0; }
    ((y >= 0)) || { h=$((h + y)) && y=0; }
    echo "$x $y $w $h"
}

# A component of a form where the layout puts it, scaled: FORM.COMPONENT.
expect_component() {
    expect_box "$1" "${2#*.}" "$(within "${box[$2]}")" not-yellow "$(edges "${box[$2]}")"
}

scaled_title() {
    local name
    for name in BitBtn1 BitBtn2 BitBtn3; do
        expect_component "$1" "Form1.$name"
    done
}
scaled_rules() {
    local name
    for name in Memo1 BitBtn1 BitBtn2; do
        expect_component "$1" "Form3.$name"
    done
}
scaled_board() {
    local name
    for name in BitBtn2 Button1; do
        expect_component "$1" "Form2.$name"
    done
    # The paint box whole: its right and bottom edges, where its last grid lines end.
    local right bottom
    read -r _ _ right bottom <<<"$(edges "${box[Form2.PaintBox1]}")"
    expect_box "$1" PaintBox1 "0 0 $((right + 40)) $((bottom + 40))" not-yellow "0 0 $right $bottom"
}

# The corner of each cell, 0 to 8, whose edges a click goes near: each inner edge of the grid is
# clicked from both its sides, and no click goes where a button or the result lies.
corners=(BR BL BL TR TL BL TR TR TL)

# The point near a cell's corner, 2 device pixels inside its edges as the layout puts them, "x y"
# in the client area.
edge_point() {
    local cell=$1 x0 y0 x y
    read -r x0 y0 < <(cell_corner "$cell")
    case ${corners[cell]} in
    *L) x=$(($(up "$x0") + 2)) ;;
    *R) x=$(($(down $((x0 + cell_width))) - 3)) ;;
    esac
    case ${corners[cell]} in
    T*) y=$(($(up "$y0") + 2)) ;;
    B*) y=$(($(down $((y0 + cell_height))) - 3)) ;;
    esac
    echo "$x $y"
}

# The mark in a cell on a screenshot, X, 0 or a blank: a nought's fill at the cell's middle, or
# green strokes (a cross's, whose lines cross there) inside the cell clear of its grid lines.
mark_in() {
    local shot=$1 cell=$2 x0 y0 left top right bottom
    read -r x0 y0 < <(cell_corner "$cell")
    if [[ $(pixel "$shot" $((ox + $(down $((x0 + cell_width / 2))))) $((oy + $(down $((y0 + cell_height / 2)))))) == "$cyan" ]]; then
        echo 0
        return
    fi
    left=$(($(up "$x0") + 8)) top=$(($(up "$y0") + 8))
    right=$(($(down $((x0 + cell_width))) - 8)) bottom=$(($(down $((y0 + cell_height))) - 8))
    ((left < 0)) && left=0
    ((top < 0)) && top=0
    if (($(count_colour "$shot" $((ox + left)) $((oy + top)) $((right - left)) $((bottom - top)) "#$green") > 0)); then
        echo X
    else
        echo ' '
    fi
}

game_over() {
    local l t r b
    read -r l t r b <<<"${letters[draw]}"
    [[ -n $(ink_box "$1" $((ox + l)) $((oy + t)) $((r - l + 1)) $((b - t + 1)) reddish) ]]
}

# The checks that the waits run are functions of the journey's own.
# shellcheck disable=SC2317
shows_mark() {
    screenshot clicked
    [[ $(mark_in clicked "$1") == "$2" ]]
}

# Plays games until a click near an edge of every cell has put the person's mark there: the first
# on the board showing, each next one after NEXT and OK.
click_every_cell() {
    local -A landed=()
    local game=0 cell person x y found
    while ((${#landed[@]} < 9)); do
        game=$((game + 1))
        ((game <= 6)) || fail "six games, and only the cells ${!landed[*]} clicked"
        if ((game > 1)); then
            click_on Form2.Button1 # "NEXT"
            wait_for_screen 1
            xdotool key Return
            wait_for_screen 2
        fi
        find_origin
        screenshot game-start
        # The computer opens in the centre when it has crosses.
        person=X
        [[ $(mark_in game-start 4) == X ]] && person=0
        while true; do
            screenshot board-now
            game_over board-now && break
            found=
            for cell in 0 1 2 3 4 5 6 7 8; do
                if [[ -z ${landed[$cell]:-} && $(mark_in board-now "$cell") == ' ' ]]; then
                    found=$cell
                    break
                fi
            done
            [[ -n $found ]] || break
            read -r x y < <(edge_point "$found")
            xdotool mousemove $((ox + x)) $((oy + y)) click 1
            wait_for 5 shows_mark "$found" "$person" ||
                fail "the click at $x,$y did not put the person's $person into cell $found (game $game): it shows '$(mark_in clicked "$found")'"
            landed[$found]=1
            wait_for_still
        done
    done
}

start_x
[[ -z ${XFT_DPI:-} ]] || echo "Xft.dpi: $XFT_DPI" | xrdb -merge
start_app
wait_for_screen 1
wait_for 5 whole_screen || fail "the title screen is $(client_size), not the whole screen"
checked title scaled_title
xdotool key h
wait_for_screen 2
checked rules scaled_rules
xdotool key Return # "OK"
wait_for_screen 1
xdotool key Return
wait_for_screen 2
checked board scaled_board
click_every_cell
xdotool key Escape
expect_exit "$ExitFromBoard"
echo "ok: $TEST_NAME"
