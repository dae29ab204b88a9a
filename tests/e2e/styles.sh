#!/usr/bin/env bash
# The real binary's screens under what a desktop or the person may bring to restyle them: qt6ct
# with its stock style sheets, a colour scheme and a font of its own; -stylesheet; -style Fusion.
#   ./styles.sh BINARY
set -euo pipefail
APP=$1
TEST_NAME=styles
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

start_x
load_facts

# Screenshots PREFIX-title, PREFIX-rules and PREFIX-board of two runs of the program with the
# given arguments (the rules left by Esc, the board by Esc), each taken once the screen is drawn
# and holds still. The screens are maximized alike: the origin found last (ox, oy) holds for all.
shoot() {
    local prefix=$1
    shift
    APP_ARGS=("$@")
    start_styled
    wait_for_screen 1
    screenshot "$prefix-title"
    xdotool key h
    wait_for_screen 2
    screenshot "$prefix-rules"
    xdotool key Escape
    expect_exit "$ExitFromRules"
    start_styled
    wait_for_screen 1
    xdotool key Return
    wait_for_screen 2
    screenshot "$prefix-board"
    xdotool key Escape
    expect_exit "$ExitFromBoard"
}

APP_ARGS=()
start_styled() {
    "$APP" "${APP_ARGS[@]}" >>"$ARTIFACTS/$TEST_NAME.log" 2>&1 &
    app_pid=$!
}

# The box "left top right bottom" (screen pixels) around every pixel in which two screenshots
# differ, or nothing when they are alike.
differences() {
    local box
    box=$(convert "$ARTIFACTS/$1.png" "$ARTIFACTS/$2.png" -compose difference -composite \
        -threshold 0 -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    if ((w > 0 && h > 0)); then
        echo "$x $y $((x + w - 1)) $((y + h - 1))"
    fi
}

expect_alike() {
    local found
    found=$(differences "$1" "$2")
    [[ -z $found ]] || fail "$2 differs from $1 within $found"
}

# The rules screen's background right of the text box, the text box's own colour and its sunken
# border, and its navy text, as designed.
check_rules_look() {
    local shot=$1 mx my mw
    read -r mx my mw _ <<<"${box[Form3.Memo1]}"
    expect_pixel "$shot" $((ox + 700)) $((oy + 300)) "$yellow"
    expect_pixel "$shot" $((ox + 300)) $((oy + 400)) "$memo_colour"
    for edge in "$mx 300" "$((mx + mw - 1)) 300" "300 $my"; do
        read -r ex ey <<<"$edge"
        [[ $(pixel "$shot" $((ox + ex)) $((oy + ey))) != "$yellow" ]] || fail "$shot: no border at $edge"
    done
    (($(count_colour "$shot" $((ox + mx + 5)) $((oy + my + 5)) $((mw - 11)) 200 "#$navy") > 200)) ||
        fail "$shot: no text in #$navy in the rules"
}

shoot plain
check_rules_look plain-rules

# qt6ct as the desktop's platform theme, its configuration in the session's folder: every stock
# style sheet ticked, a dark colour scheme and a general font of its own. It says it is in use.
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
sheets=(/usr/share/qt6ct/qss/*.qss)
[[ -f ${sheets[0]} ]] || fail "qt6ct's style sheets are not installed"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
[Fonts]
general="DejaVu Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
[Interface]
stylesheets=$(IFS=,; echo "${sheets[*]}")
CONF
: >"$ARTIFACTS/$TEST_NAME.log"
QT_QPA_PLATFORMTHEME=qt6ct QT_LOGGING_RULES=qt6ct.debug=true shoot qt6ct
grep -q 'using qt6ct plugin' "$ARTIFACTS/$TEST_NAME.log" || fail "qt6ct's platform theme was not loaded"
shoot stylesheet -stylesheet /usr/share/qt6ct/qss/fusion-fixes.qss
for look in qt6ct stylesheet; do
    for screen in title rules board; do
        expect_alike "plain-$screen" "$look-$screen"
    done
    check_rules_look "$look-rules"
done

# -style Fusion draws the buttons' faces: the screens differ from the plain ones there, and only
# within the buttons' boxes.
within_buttons() {
    local shot=$1 form=$2 left=100000 top=100000 right=0 bottom=0 name l t r b
    shift 2
    for name in "$@"; do
        read -r l t r b <<<"$(edges "${box[$form.$name]}")"
        ((l < left)) && left=$l
        ((t < top)) && top=$t
        ((r > right)) && right=$r
        ((b > bottom)) && bottom=$b
    done
    local found
    found=$(differences "plain-$shot" "fusion-$shot")
    [[ -n $found ]] || fail "-style Fusion changed nothing on the $shot screen"
    read -r l t r b <<<"$found"
    ((l >= ox + left && t >= oy + top && r <= ox + right && b <= oy + bottom)) ||
        fail "-style Fusion changed the $shot screen within $found, beyond its buttons at $((ox + left)) $((oy + top)) $((ox + right)) $((oy + bottom))"
}
shoot fusion -style Fusion
within_buttons title Form1 BitBtn1 BitBtn2 BitBtn3
within_buttons rules Form3 BitBtn1 BitBtn2
within_buttons board Form2 BitBtn2 Button1
QT_STYLE_OVERRIDE=fusion shoot override
for screen in title rules board; do
    expect_alike "fusion-$screen" "override-$screen"
done
echo "ok: $TEST_NAME"
