"""The program's accessibility tree as a screen reader sees it, through pyatspi."""
import os
import re
import sys
import time

import pyatspi

# The words the program says, in the language the locale gives it: Russian, the language it is
# written in, under the C locale or a Russian one; French or English under theirs; English under any
# other, as the program falls back to it.
WORDS = {
    "ru": dict(
        CELL=r"^Строка ([1-3]), столбец ([1-3]): (пусто|крестик|нолик)$",
        MARKS={"пусто": " ", "крестик": "X", "нолик": "0"},
        REPLY=r"Компьютер: (крестик|нолик), строка ([1-3]), столбец ([1-3])",
        RESULTS=("ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!", "ИЗВИНИТЕ, Я ВЫИГРАЛА!", "НИЧЬЯ!"),
        BOARD="Игровое поле",
        OPENING=("Компьютер: крестик, строка 2, столбец 2", "Ваш знак: нолик"),
        KEYS="Клавиши."),
    "en": dict(
        CELL=r"^Row ([1-3]), column ([1-3]): (empty|cross|nought)$",
        MARKS={"empty": " ", "cross": "X", "nought": "0"},
        REPLY=r"Computer: (cross|nought), row ([1-3]), column ([1-3])",
        RESULTS=("CONGRATULATIONS, YOU WIN!!!", "SORRY, I HAVE WON!", "DRAW!"),
        BOARD="Game board",
        OPENING=("Computer: cross, row 2, column 2", "Your mark: nought"),
        KEYS="Keys."),
    # Letters beyond Windows-1251 (É), and the French space before a colon or an exclamation mark.
    "fr": dict(
        CELL=r"^Ligne ([1-3]), colonne ([1-3]) : (vide|croix|rond)$",
        MARKS={"vide": " ", "croix": "X", "rond": "0"},
        REPLY=r"Ordinateur : (croix|rond), ligne ([1-3]), colonne ([1-3])",
        RESULTS=("BRAVO, VOUS AVEZ GAGNÉ !!!", "DÉSOLÉE, J’AI GAGNÉ !", "MATCH NUL !"),
        BOARD="Grille de jeu",
        OPENING=("Ordinateur : croix, ligne 2, colonne 2", "Votre symbole : rond"),
        KEYS="Touches."),
}
LOCALE = os.environ.get("LC_ALL") or os.environ.get("LC_MESSAGES") or os.environ.get("LANG") or "C"
LANGUAGE = re.split(r"[_.@]", LOCALE)[0]
if LANGUAGE in ("C", "POSIX"):
    LANGUAGE = "ru"
_WORDS = WORDS.get(LANGUAGE, WORDS["en"])
CELL = re.compile(_WORDS["CELL"])
MARKS = _WORDS["MARKS"]
REPLY = re.compile(_WORDS["REPLY"])
WON, LOST, DRAW = _WORDS["RESULTS"]
BOARD = _WORDS["BOARD"]
OPENING = _WORDS["OPENING"]
KEYS = _WORDS["KEYS"]
RESULTS = (WON, LOST, DRAW)
CROSS = next(name for name, mark in MARKS.items() if mark == "X")
# The game's name is a name, in every language.
NAME = "ТАВРОЛИ-БУШЕМА"
LINES = ((0, 1, 2), (3, 4, 5), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=20):
    """Polls until condition() gives something true; fails naming what was awaited."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            result = condition()
        except Exception:  # the tree changes under us while the program works
            result = None
        if result:
            return result
        time.sleep(0.05)
    fail("waited in vain for " + what)


def holds(what, condition, seconds=1):
    """Checks that condition() stays true for a while, looked at every 50 ms: what the program
    must not do (show a screen again, minimize one) has no moment to be awaited."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not condition():
            fail(what)
        time.sleep(0.05)


def application():
    """The program's application object; it appears once the first window shows."""
    pid = int(os.environ["APP_PID"])

    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount:
                return app
        return None

    return wait_for("the program on the accessibility bus", find)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(app, role, name=None, only_showing=True):
    for node in walk(app):
        if node.getRoleName() == role and (name is None or node.name == name):
            if not only_showing or showing(node):
                return node
    return None


def window_of(node):
    while node.getRoleName() != "frame":
        node = node.parent
    return node


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press"):
            action.doAction(i)
            return
    fail("%s %r has no press action" % (node.getRoleName(), node.name))


def board(table):
    """The nine marks row by row, read from the cells' names through the table interface."""
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns) != (3, 3):
        fail("the board is %d x %d" % (cells.nRows, cells.nColumns))
    marks = []
    for row in range(3):
        for column in range(3):
            name = cells.getAccessibleAt(row, column).name
            match = CELL.match(name)
            if not match or (int(match[1]), int(match[2])) != (row + 1, column + 1):
                fail("cell %d,%d is named %r" % (row + 1, column + 1, name))
            marks.append(MARKS[match[3]])
    return "".join(marks)


def key_bindings(table):
    """The key that each cell's press action names, row by row."""
    cells = table.queryTable()
    keys = []
    for row in range(3):
        for column in range(3):
            action = cells.getAccessibleAt(row, column).queryAction()
            keys.append(next((action.getKeyBinding(i) for i in range(action.nActions)
                              if action.getName(i) in ("Press", "press")), None))
    return keys


def notification(app):
    node = find(app, "notification")
    return node.name if node else ""


def has_line(marks, mark):
    return any(all(marks[i] == mark for i in line) for line in LINES)


def after_move(said, marks, first):
    """The board after the person's nought and the computer's announced reply (its crosses), the
    reply as announced (or None) and the result announced with it (or None). The first reply of a
    run goes to the corner (3,1): the computer's first random corner is (1,1), which the person's
    first nought took."""
    reply = REPLY.search(said)
    if reply:
        at = (int(reply[2]) - 1) * 3 + int(reply[3]) - 1
        if reply[1] != CROSS or marks[at] != " ":
            fail("the computer's reply %r does not fit %r" % (said, marks))
        marks = marks[:at] + "X" + marks[at + 1:]
    if first and (not reply or (reply[2], reply[3]) != ("3", "1")):
        fail("the reply to a nought at 1,1 is %r, expected row 3, column 1" % said)
    return marks, reply and reply[0], next((text for text in RESULTS if text in said), None)


def times_said(text):
    """How many of Orca's utterances, in its debug log ($ORCA_LOG), hold the text; 0 without
    Orca."""
    if not os.environ.get("ORCA_LOG"):
        return 0
    with open(os.environ["ORCA_LOG"], encoding="utf-8", errors="replace") as log:
        return sum(text in line for line in re.findall(r"SPEECH OUTPUT: '([^']*)'", log.read()))


def heard(text, times=1):
    """With Orca running, waits until it has said the text (so many times in all): a person hears
    each reply before the next move. Without Orca, nothing to wait for."""
    if os.environ.get("ORCA_LOG"):
        wait_for("Orca to say %r" % text, lambda: times_said(text) >= times, seconds=15)
