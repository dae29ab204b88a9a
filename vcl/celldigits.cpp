#include "celldigits.h"

#include "cellboard.h"
#include "controls.h"
#include "keymodifiers.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <iterator>
#include <optional>

namespace vcl {

namespace {

    // The digit 1 to 9 of a key of the main row or of the numeric keypad, 0 for any other key.
    // With NumLock off the keypad sends the keys printed under its digits.
    int digit(const QKeyEvent &key)
    {
        if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9)
            return key.key() - Qt::Key_0;
        if (!(key.modifiers() & Qt::KeypadModifier))
            return 0;
        static constexpr int keypad[] = { Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
            Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp };
        const int *found = std::find(std::begin(keypad), std::end(keypad), key.key());
        return found == std::end(keypad) ? 0 : int(found - std::begin(keypad)) + 1;
    }

    // The window's board that the digits play, if it shows one.
    CellBoard *digitsBoard(const QWidget *window)
    {
        for (const QWidget *child : window->findChildren<QWidget *>()) {
            CellBoard *board = CellBoard::of(child);
            if (board && !board->cells().Digits.empty() && child->isVisible())
                return board;
        }
        return nullptr;
    }

} // namespace

bool CellDigits::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        || !watched->isWidgetType())
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    const int typed = digit(key);
    if (!typed || (heldModifiers(key) & ~Qt::ShiftModifier))
        return false;
    const QWidget *window = static_cast<QWidget *>(watched)->window();
    const QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == window && takesTypedText(focus))
        return false;
    CellBoard *board = digitsBoard(window);
    const std::optional<QPoint> cell = board ? board->cellOfDigit(typed) : std::nullopt;
    if (!cell)
        return false;
    // A shortcut override is claimed, so that no shortcut takes the digit and it arrives as a key
    // press.
    if (event->type() == QEvent::KeyPress)
        board->requestPlay(cell->y(), cell->x());
    event->accept();
    return true;
}

} // namespace vcl
