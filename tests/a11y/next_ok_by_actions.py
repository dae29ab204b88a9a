"""NEXT on the board and OK on the title screen pressed by their actions at once, again and again,
as a quick screen reader user might: the program reads both before it is through with NEXT (it is
stopped meanwhile, as under a heavy load). Each time the board closes and shows again once, with
the next game; no window is minimized; and in the end one NEXT closes the board."""
import os
import signal

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import tree  # noqa: E402


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def name_on(bus, pid):
    """The program's unique name on the accessibility bus."""
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "ListNames", None, GLib.VariantType("(as)"), Gio.DBusCallFlags.NONE,
                          -1, None).unpack()[0]
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                  GLib.Variant("(s)", (name,)), GLib.VariantType("(u)"),
                                  Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        except GLib.Error:
            continue
        if owner == pid:
            return name
    tree.fail("the program has no name on the accessibility bus")


def press_at_once(bus, nodes):
    """Asks for each node's press action without awaiting the answers, in order, while the
    program is stopped: it reads them all in one go."""
    pid = int(os.environ["APP_PID"])
    program = name_on(bus, pid)
    presses = []
    for node in nodes:
        action = node.queryAction()
        index = next((i for i in range(action.nActions)
                      if action.getName(i) in ("Press", "press")), None)
        if index is None:
            tree.fail("%s %r has no press action" % (node.getRoleName(), node.name))
        presses.append((node.path, index))
    os.kill(pid, signal.SIGSTOP)
    try:
        for path, index in presses:
            bus.call(program, path, "org.a11y.atspi.Action", "DoAction",
                     GLib.Variant("(i)", (index,)), None, Gio.DBusCallFlags.NONE, -1, None,
                     None, None)
        bus.flush_sync(None)
    finally:
        os.kill(pid, signal.SIGCONT)


def frames(app):
    return [node for node in app if node is not None and node.getRoleName() == "frame"]


def none_minimized(app):
    return not any(node.getState().contains(tree.pyatspi.STATE_ICONIFIED) for node in frames(app))


def boards(app):
    return [node for node in tree.walk(app)
            if node.getRoleName() == "table" and node.name == tree.BOARD and tree.showing(node)]


app = tree.application()
ok = tree.wait_for("the title screen", lambda: tree.find(app, "push button", "OK"))
tree.press(ok)
bus = accessibility_bus()
# The computer opens in the centre when it has the crosses, every other game.
openings = ("    X    ", "         ")
for game in range(6):
    table = tree.wait_for("the board of game %d" % (game + 1),
                          lambda: tree.find(app, "table", tree.BOARD))
    tree.wait_for("game %d's opening" % (game + 1),
                  lambda: tree.board(table) == openings[game % 2])
    next_button = tree.find(tree.window_of(table), "push button", "NEXT")
    press_at_once(bus, [next_button, ok])
    # The next game's board, once: the board closed and shown again.
    table = tree.wait_for("the board shown again after NEXT and OK, round %d" % (game + 1),
                          lambda: tree.find(app, "table", tree.BOARD))
    tree.wait_for("the next game after NEXT and OK, round %d" % (game + 1),
                  lambda: tree.board(table) == openings[(game + 1) % 2])
    tree.holds("one board showing, none minimized, after round %d" % (game + 1),
               lambda: len(boards(app)) == 1 and none_minimized(app))

tree.press(tree.find(tree.window_of(table), "push button", "NEXT"))
tree.wait_for("the board closed by one NEXT", lambda: not boards(app))
tree.holds("the board stays closed after one NEXT", lambda: not boards(app))
tree.press(tree.find(app, "push button", "Cancel"))
print("NEXT and OK at once, 6 times: the board showed once each time")
