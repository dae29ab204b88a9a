#include "modalinput.h"

#include "forms.h"
#include "windowsystem.h"

#include <QKeyEvent>
#include <utility>

namespace vcl {

namespace {

    bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }

    // What else Qt keeps from a window that a modal one blocks: the pointer's coming and going, a
    // context menu, and a close that the window system asks for.
    bool isBlockedWithInput(const QEvent &event)
    {
        switch (event.type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::ContextMenu:
            return true;
        case QEvent::Close:
            return event.spontaneous();
        default:
            return false;
        }
    }

    // What the person does to a window to have it: a press, or a close asked for.
    bool reachesFor(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::KeyPress || type == QEvent::Close;
    }

    const QKeyEvent *keyPress(const QEvent &event)
    {
        return event.type() == QEvent::KeyPress ? static_cast<const QKeyEvent *>(&event) : nullptr;
    }

    // Asked to show modally and not on screen yet: the others are blocked already, and a key
    // typed ahead into one is the showing form's.
    void keepForTheShowingForm(TForm &modal, QEvent &event)
    {
        if (const QKeyEvent *key = keyPress(event))
            modal.typedAhead(*key);
        event.ignore();
    }

    // Where Qt leaves blocking the others to the program (see TForm::ShowModal), they take nothing
    // and are not closed. A press on one, or a close, brings the screen that shows to the front, as
    // a click on the main window does elsewhere: the compositor activates a window on the serial of
    // a press on the window that has the keyboard, and one that minimized the screen that shows
    // without a word (mutter) leaves no other way back to it.
    void refuseWhileBlocked(TForm &form, QEvent &event)
    {
        if (reachesFor(event.type()))
            form.usedWhileBlocked(keyPress(event));
        event.ignore();
    }

} // namespace

FormInputFilter::FormInputFilter(std::function<TForm *()> modalForm)
    : m_modalForm(std::move(modalForm))
    , m_blocksWindows(windowSystem().programBlocksWindows)
{
}

bool FormInputFilter::eventFilter(QObject *watched, QEvent *event)
{
    const bool input = isInput(event->type());
    if (!(input || isBlockedWithInput(*event)) || !watched->isWidgetType())
        return false;
    TForm *form = TForm::formOf(watched);
    if (!form)
        return false;
    TForm *modal = m_modalForm();
    return modal && stopsWhileModal(*form, *modal, *event, input);
}

bool FormInputFilter::stopsWhileModal(TForm &form, TForm &modal, QEvent &event, bool input) const
{
    if (&modal != &form && modal.isHidden()) {
        keepForTheShowingForm(modal, event);
        return true;
    }
    if (!input && !m_blocksWindows)
        return false; // Qt blocks the others' hovers and closes itself
    if (const QKeyEvent *key = keyPress(event); key && modal.isLeaving()) {
        // Handed over together with the input that ended a showing: the class library would have
        // left the showing before it read the key, so the key reaches whatever takes keys then.
        modal.typedAsShowingEnds(*key);
        return true;
    }
    if (&modal != &form && m_blocksWindows) {
        refuseWhileBlocked(form, event);
        return true;
    }
    // While a form is shown modally, the others take no input at all. Events the window system
    // handed over together with the one that ended a showing do not reach the leaving form
    // either.
    return input && (&modal != &form || modal.isLeaving());
}

} // namespace vcl
