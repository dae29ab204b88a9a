"""A whole game played through the accessibility tree alone: the title screen and the rules read
by name, "OK" pressed by its action, cells played by theirs, the cells' names and the
announcements read after each move."""
import tree

app = tree.application()
title = tree.wait_for("the title screen", lambda: tree.find(app, "push button", "OK"))
window = tree.find(app, "frame", tree.NAME)
if window is None:
    tree.fail("no window named by its caption")
labels = [node.name for node in tree.walk(window) if node.getRoleName() == "label"]
for text in ("ТАВРОЛИ-", "БУШЕМА"):
    if text not in labels:
        tree.fail("the title line %r is not readable: %r" % (text, labels))
buttons = {node.name: node for node in tree.walk(window) if node.getRoleName() == "push button"}
if set(buttons) != {"OK", "Cancel", "Help"}:
    tree.fail("the title screen's buttons are %r" % sorted(buttons))
help_keys = buttons["Help"].queryAction().getKeyBinding(0)
if "H" not in help_keys.upper():
    tree.fail("Help has no access key H: %r" % help_keys)

# The rules: an editable text of many lines, left by the rules screen's own "OK".
tree.press(buttons["Help"])
rules = tree.wait_for("the rules text", lambda: tree.find(app, "text"))
states = rules.getState()
if not (states.contains(tree.pyatspi.STATE_EDITABLE)
        and states.contains(tree.pyatspi.STATE_MULTI_LINE)):
    tree.fail("the rules text is not an editable text of many lines")
text = rules.queryText()
if tree.KEYS not in text.getText(0, text.characterCount):
    tree.fail("the rules text does not read as text")
rules_window = tree.window_of(rules)
if rules_window.name != tree.NAME:
    tree.fail("the rules screen is named %r" % rules_window.name)
tree.press(tree.find(rules_window, "push button", "OK"))
tree.wait_for("the rules screen to close", lambda: tree.find(app, "text") is None)

tree.press(title)
table = tree.wait_for("the board", lambda: tree.find(app, "table", tree.BOARD))
if tree.window_of(table).name != tree.NAME:
    tree.fail("the board screen is named %r" % tree.window_of(table).name)
# The first game: the computer plays crosses and opens in the centre; the person plays noughts.
opening = tree.wait_for("the opening's announcement", lambda: tree.notification(app))
for text in tree.OPENING:
    if text not in opening:
        tree.fail("the opening says %r" % opening)
marks = tree.board(table)
if marks != "    X    ":
    tree.fail("the first board is %r" % marks)

result = None
for move in range(5):
    # The person's nought into the first free cell; the centre cross came first, so the first is
    # (1,1).
    cell = marks.index(" ")
    cells = table.queryTable()
    target = cells.getAccessibleAt(cell // 3, cell % 3)
    if not tree.enabled(target):
        tree.fail("free cell %d is not enabled" % cell)
    before = tree.notification(app)
    tree.press(target)
    said = tree.wait_for("an announcement after move %d" % (move + 1),
                         lambda: tree.notification(app) != before and tree.notification(app))
    expected, _, result = tree.after_move(said, marks[:cell] + "0" + marks[cell + 1:],
                                          move == 0)
    if result:
        marks = expected
        break
    # The cells' names follow the game, and a taken cell cannot be played.
    marks = tree.wait_for("the cells after move %d" % (move + 1),
                          lambda: tree.board(table) == expected and expected)
    if tree.enabled(target):
        tree.fail("the taken cell %d is still enabled" % cell)

if result is None:
    tree.fail("no result was announced")
if result == tree.LOST and not tree.has_line(marks, "X"):
    tree.fail("the computer claims a win on %r" % marks)
if result == tree.DRAW and (" " in marks or tree.has_line(marks, "X")):
    tree.fail("a draw announced on %r" % marks)
if result == tree.WON:
    tree.fail("the person won on %r" % marks)
label = tree.wait_for("the result message", lambda: tree.find(app, "label", result))
# Until NEXT the cells read the marks the screen shows, the result over them, every cell
# disabled: not the fresh game that the result message's paint starts underneath.
tree.wait_for("the cells after the last move, %r" % marks, lambda: tree.board(table) == marks)
cells = table.queryTable()
for cell in range(9):
    if tree.enabled(cells.getAccessibleAt(cell // 3, cell % 3)):
        tree.fail("cell %d is enabled once the game is over" % cell)
print("played %r: %s" % (marks, label.name))
