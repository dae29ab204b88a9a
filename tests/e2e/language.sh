#!/usr/bin/env bash
# The screens in another language, as the locale asks (run under LANG=en_US.UTF-8, fr_FR.UTF-8,
# ...), in screenshots of the real binary: the title's lines, a result message over the board and
# the rules, each where the program's own fonts put the language's letters and inside the box its
# Russian text stands in, maximized as the screens open and restored to their designed size. The
# game's name stays.
#   tests/e2e/language.sh BINARY NAME    (NAME: english, french, ...: the screenshots' prefix)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
APP=$1
TEST_NAME=$2
source "$(dirname "$0")/lib.sh"

load_facts
# The lettering tool builds the forms as the program does, so under this locale it speaks the
# locale's language and under C the Russian of the layouts.
[[ $("$LETTERING" caption Form1 Label2) != $(LANG=C LANGUAGE='' LC_ALL='' "$LETTERING" caption Form1 Label2) ]] ||
    fail "the program does not speak $TEST_NAME under LANG=$LANG"

# A label's letters in a screenshot where the English ones land, and inside the label's box.
check_letters() {
    local shot=$1 component=$2 key=$3 l t r b
    expect_box "$shot" "$key" "$(around "${box[$component]}")" not-yellow "$(lettering "$key")"
    read -r l t r b <<<"$(lettering "$key")"
    read -r -a edge <<<"$(edges "${box[$component]}")"
    ((l >= edge[0] && r <= edge[2] && t >= edge[1])) || fail "$key's letters leave its box on $shot"
}

check_title() {
    find_origin
    screenshot "$1"
    check_letters "$1" Form1.Label1 title1
    check_letters "$1" Form1.Label5 title2
    check_letters "$1" Form1.Label2 credit1
    check_letters "$1" Form1.Label4 credit2
}

# The result message as the program's fonts draw it, and no wider than the widest Russian one,
# which the board holds.
check_result() {
    local shot=$1 l russian_r r
    find_origin
    screenshot "$shot"
    expect_box "$shot" result "100 200 600 100" reddish "$(lettering "$result")"
    read -r l _ r _ <<<"$(lettering "$result")"
    read -r _ _ russian_r _ <<<"$(LANG=C LANGUAGE='' LC_ALL='' "$LETTERING" letters won)"
    ((r <= russian_r)) || fail "the $result message reaches x $r, the widest Russian one $russian_r"
}

# Restored, the board scrolls: the message begins where it does maximized, and runs on past the
# client area's edge as the Russian one does.
check_result_restored() {
    local shot=$1 l t found
    find_origin
    screenshot "$shot"
    read -r l t _ <<<"$(lettering "$result")"
    read -r -a found <<<"$(ink_box "$shot" "$ox" $((oy + 200)) "${client_w[Form2]}" 100 reddish)"
    ((${#found[@]} == 4 && found[0] - ox - l <= 1 && l - found[0] + ox <= 1 && found[1] - oy - t <= 1 &&
        t - found[1] + oy <= 1)) || fail "the result message on $shot is at ${found[*]:-nothing}"
}

# The rules' navy text inside the text box, clear of its right border.
check_rules() {
    local shot=$1 mx mw mh found
    find_origin
    screenshot "$shot"
    read -r mx _ mw mh <<<"${box[Form3.Memo1]}"
    found=$(ink_box "$shot" "$ox" "$oy" $((mx + mw + 20)) "$mh" "#$navy")
    [[ -n $found ]] || fail "no text in #$navy on $shot"
    read -r -a found <<<"$found"
    ((found[2] - ox < mx + mw - 4)) || fail "the rules' text reaches the text box's border on $shot"
}

designed() { test "$(client_size)" = "${client_w[$1]} ${client_h[$1]}"; }

# Restores the active window to its designed size and runs the check on it there; then maximizes
# it again, as the screens open.
restored() {
    local form=$1 window
    shift
    window=$(xdotool getactivewindow)
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wait_for 10 designed "$form" || fail "$form did not come back to its designed size"
    wait_for_still
    "$@"
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    wait_for 10 wide || fail "$form was not maximized again"
    wait_for_still
}
wide() { test "$(client_size | cut -d' ' -f1)" = "${SCREEN%%x*}"; }
SCREEN=${SCREEN:-1024x768}

start_x
start_app
wait_for_screen 1
check_title title
restored Form1 check_title title-restored

xdotool key h
wait_for_screen 2
check_rules rules
restored Form3 check_rules rules-restored
xdotool key Return
wait_for_screen 1

xdotool key Return
wait_for_screen 2
find_origin
click_cells 0 1 2 3 5 6 7 8
# Which message the game ended with, by how far its letters reach.
screenshot ended
read -r -a found <<<"$(ink_box ended $((ox + 100)) $((oy + 200)) 600 100 reddish)"
((${#found[@]} == 4)) || fail "no result message (screenshot: ended.png)"
result=
for key in lost draw; do
    read -r _ _ r _ <<<"$(lettering "$key")"
    ((found[2] - ox - r <= 1 && r - found[2] + ox <= 1)) && result=$key
done
[[ -n $result ]] || fail "the result message is none of the $TEST_NAME ones (screenshot: ended.png)"
check_result board
restored Form2 check_result_restored board-restored
xdotool key Escape
expect_exit "$ExitFromBoard"
