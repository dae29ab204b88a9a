"""A whole game by digit keys alone (the main row and the keypad with NumLock off), read back
through the accessibility tree: the board's cells, the digit each names as its key, and the
announcements. With Orca running ($ORCA_LOG), Orca must say each of the computer's replies and
the result."""
import os
import subprocess

import tree

# The numeric keypad as printed on it: the digit over each cell of the board, row by row.
KEYPAD = "789456123"
# The digits in the numeric keypad's layout; the keypad's keys as X names them with NumLock off.
KEYS = {0: "KP_Home", 1: "8", 2: "KP_Prior", 3: "4", 4: "KP_Begin", 5: "6", 6: "KP_End",
        7: "2", 8: "KP_Next"}
if os.environ.get("ORCA_LOG"):
    # Orca's desktop layout takes the keypad for its own commands: the main row only.
    KEYS = dict(enumerate(KEYPAD))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def ours_active():
    window = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                            capture_output=True, text=True).stdout.strip()
    return window == tree.NAME


def board_is_active():
    return ours_active() and tree.find(app, "table", tree.BOARD)


app = tree.application()
# The tree can show the title screen before the window manager has given it the keyboard.
tree.wait_for("the title screen, active",
              lambda: ours_active() and tree.find(app, "push button", "OK"))
key("Return")  # the title screen's focus is on "OK"
table = tree.wait_for("the board screen, active", board_is_active)
marks = tree.wait_for("the first board", lambda: tree.board(table) == "    X    " and "    X    ")
keys = tree.key_bindings(table)
if keys != list(KEYPAD):
    tree.fail("the cells name the keys %r, not the keypad's %r" % (keys, list(KEYPAD)))

# The keyboard onto the board, past its two buttons, and an arrow up from the centre. A screen
# reader knows which cell the keyboard is on only when told the focus moved there: Orca says the
# cell's name each time.
key("Tab")
key("Tab")
cells = table.queryTable()
centre = cells.getAccessibleAt(1, 1)
tree.wait_for("the centre cell to have the focus", lambda: tree.focused(centre))
above = cells.getAccessibleAt(0, 1)
said = tree.times_said(above.name)
key("Up")
tree.wait_for("the cell above the centre to have the focus", lambda: tree.focused(above))
tree.heard(above.name, said + 1)

result = None
for move in range(5):
    cell = marks.index(" ")
    before = tree.notification(app)
    key(KEYS[cell])
    said = tree.wait_for("an announcement after key %s" % KEYS[cell],
                         lambda: tree.notification(app) != before and tree.notification(app))
    expected, reply, result = tree.after_move(said, marks[:cell] + "0" + marks[cell + 1:],
                                              move == 0)
    if reply:
        tree.heard(reply)
    if result:
        marks = expected
        break
    marks = tree.wait_for("the cells after key %s" % KEYS[cell],
                          lambda: tree.board(table) == expected and expected)
    # A taken cell's key takes nothing.
    key(KEYS[cell])

if result != tree.LOST or not tree.has_line(marks, "X"):
    tree.fail("the game ended with %r on %r" % (result, marks))
tree.heard(result)
tree.wait_for("the result message", lambda: tree.find(app, "label", result))
key("Escape")
print("played %r by keys: %s" % (marks, result))
