#include "librarykeys.h"

#include "cellboard.h"
#include "forms.h"
#include "keymodifiers.h"
#include "keyposition.h"

#include <QApplication>
#include <QKeyEvent>

namespace vcl {

namespace {

    struct Decision
    {
        bool taken = false; // the key is the library's, not the focused control's
        TButton *click = nullptr; // the button it clicks, if any
    };

    bool isBoard(const QWidget *widget)
    {
        return widget && CellBoard::of(widget);
    }

    TButton *buttonWithAccelerator(const TForm &form, QChar letter)
    {
        for (TButton *button : form.buttons()) {
            if (!button->accelerator().isNull() && button->accelerator() == letter.toUpper()
                && button->isVisible() && button->isEnabled())
                return button;
        }
        return nullptr;
    }

    // The Latin letter on the key that was pressed, whatever the keyboard layout: a Russian
    // layout types "р" with the H key, and the access key H must work there too.
    QChar keyLetter(const QKeyEvent &key)
    {
        const QString text = key.text();
        if (text.size() == 1 && text[0].toLatin1() && text[0].isLetterOrNumber())
            return text[0];
        if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            return QChar(key.key());
        return letterAtKey(key.nativeScanCode());
    }

    // Enter presses the focused button, else the screen's default one; a text that takes new
    // lines and the board keep it.
    Decision enterKey(const TForm &form, QWidget *focus, Qt::KeyboardModifiers modifiers)
    {
        if (modifiers)
            return { true, nullptr }; // Enter acts only with Shift, Ctrl and Alt up
        if (auto *button = dynamic_cast<TButton *>(focus))
            return { true, button };
        if (auto *memo = dynamic_cast<TMemo *>(focus); memo && memo->WantReturns)
            return {}; // a new line in the text
        if (isBoard(focus))
            return {}; // the board plays its cursor cell
        return { true, form.defaultButton() };
    }

    Decision escapeKey(const TForm &form, QWidget *focus, Qt::KeyboardModifiers modifiers)
    {
        if (modifiers || takesTypedText(focus))
            return { true, nullptr }; // the text keeps Esc and does nothing with it
        return { true, form.cancelButton() };
    }

    // A letter or digit presses the button it is the access key of: with Alt, or alone where
    // the focus takes no typed characters.
    Decision accessKey(
        const TForm &form, QWidget *focus, const QKeyEvent &key, Qt::KeyboardModifiers modifiers)
    {
        const QChar letter = keyLetter(key);
        if (letter.isNull())
            return {};
        const bool withAlt = modifiers == Qt::AltModifier;
        const bool alone = (modifiers & ~Qt::ShiftModifier) == 0 && !takesTypedText(focus);
        if (!withAlt && !alone)
            return {};
        if (TButton *button = buttonWithAccelerator(form, letter))
            return { true, button };
        return {};
    }

    Decision decide(const TForm &form, QWidget *focus, const QKeyEvent &key)
    {
        const Qt::KeyboardModifiers modifiers = heldModifiers(key);
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return enterKey(form, focus, modifiers);
        case Qt::Key_Escape:
            return escapeKey(form, focus, modifiers);
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (isBoard(focus) && !modifiers)
                return {}; // the board moves its cursor
            [[fallthrough]];
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Only the text moves its caret with these; a screen neither scrolls nor moves focus.
            if (takesTypedText(focus))
                return {};
            return { true, nullptr };
        default:
            return accessKey(form, focus, key, modifiers);
        }
    }

} // namespace

bool LibraryKeys::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        || !watched->isWidgetType())
        return false;
    TForm *form = TForm::formOf(watched);
    if (!form)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (focus && TForm::formOf(focus) != form)
        focus = nullptr;
    const Decision decision = decide(*form, focus, *static_cast<QKeyEvent *>(event));
    if (!decision.taken)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key, so that no shortcut takes it and it arrives as a key press.
        event->accept();
        return true;
    }
    if (decision.click)
        decision.click->click();
    return true;
}

} // namespace vcl
