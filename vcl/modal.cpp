// A form shown modally: its own round of events, which ends once a handler has set a modal result.
#include "exposedactivation.h"
#include "forms.h"
#include "showingfollower.h"
#include "windowsystem.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <utility>

TModalResult TForm::ShowModal()
{
    // Never entered twice: a handler run from the showing's own round of events (an action of
    // the screen reader's, say) finds it showing already.
    if (m_showingModal)
        return mrNone;
    ModalResult = mrNone;
    m_showingModal = true;
    if (!readTypedAhead()) {
        m_showingModal = false;
        return mrNone;
    }
    const std::uint16_t mark = showOverOwner();
    vcl::ActivationOnExpose activationOnExpose(*this);
    if (m_owner)
        m_follower.reset(new vcl::ShowingFollower(*m_owner, *this, mark));
    for (const std::unique_ptr<QKeyEvent> &key : std::exchange(m_typedAhead, {})) {
        if (isLeaving())
            break;
        sendKey(*key);
    }
    // As the class library does: handle one batch of events at a time and look at the modal
    // result after each, so the showing ends right after the handler that set it.
    QEventLoop loop;
    while (ModalResult == mrNone)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    m_follower.reset();
    vcl::directKeysTo(nullptr);
    m_showingModal = false;
    hideAfterShowing();
    runAfterShowing();
    return ModalResult;
}

bool TForm::readTypedAhead()
{
    // What the window system has handed over already, typed together with the key that opened
    // this showing, is read now, while the window it was typed into still takes it: a key there
    // is kept for this form (the input filter's typedAhead), not lost to the blocking. Posted
    // events too: a nested round of events takes only those posted since the running one began.
    m_typedAhead.clear();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return ModalResult == mrNone && isHidden();
}

std::uint16_t TForm::showOverOwner()
{
    const vcl::WindowSystem &system = vcl::windowSystem();
    // Where the program blocks the other windows itself (vcl::FormInputFilter), Qt would drop
    // their input unseen: a press there is what lets the compositor bring back a screen that it
    // minimized without a word to the program.
    if (!system.programBlocksWindows)
        setWindowModality(Qt::ApplicationModal);
    // A window manager may take its state from a hidden window (xfwm4 does): the screen comes back
    // in the state the person left it in.
    if (m_shownBefore)
        setWindowState(m_stateLeftIn);
    prepareFirstShowing();
    if (m_owner) {
        vcl::setNameApart(*m_owner, true); // before the window manager first reads this one's name
        if (system.taskBarListsOwnedWindows)
            vcl::setApartFromTaskBar(*this);
    }
    sizeBeforeShowing();
    const std::uint16_t mark = vcl::markRequests();
    if (m_owner)
        vcl::showOwned(*this, *m_owner);
    else
        show();
    vcl::directKeysTo(this);
    restoreFocus();
    raise();
    activateWindow();
    placed();
    return mark;
}

void TForm::hideAfterShowing()
{
    m_stateLeftIn = windowState() & ~Qt::WindowMinimized;
    if (m_sizing && m_sizing->leftMaximized())
        m_stateLeftIn |= Qt::WindowMaximized;
    hide();
    sizeHappened({ vcl::windows::SizeHappening::Hidden });
    if (m_owner)
        vcl::setNameApart(*m_owner, false);
    if (TForm *main = m_application->MainForm(); main && main != this && main->isVisible()) {
        main->activateWindow();
        if (!vcl::windowSystem().windowManaged)
            vcl::takeFocus(*main);
    }
}

void TForm::typedAhead(const QKeyEvent &key)
{
    if (m_showingModal && isHidden())
        m_typedAhead.emplace_back(key.clone());
}

void TForm::sendKey(QKeyEvent &key)
{
    QWidget *focus = focusWidget();
    QCoreApplication::sendEvent(focus ? focus : this, &key);
}

void TForm::typedAsShowingEnds(const QKeyEvent &key)
{
    if (!isLeaving())
        return;
    m_afterShowing.emplace_back(
        [application = m_application, copy = std::shared_ptr<QKeyEvent>(key.clone())] {
            deliverKey(*application, copy);
        });
}

bool TForm::holdBackClick(TButton *button)
{
    TForm *modal = m_application->ModalForm();
    if (!modal || (modal == this && !isLeaving()))
        return false;
    if (modal->isLeaving()) {
        modal->m_afterShowing.emplace_back([button = QPointer<TButton>(button)] {
            if (button && button->isVisible() && button->isEnabled())
                button->click();
        });
        return true;
    }
    usedWhileBlocked(nullptr);
    return true;
}

void TForm::runAfterShowing()
{
    // Each on its own, in order: one may open a showing, and the next then reaches that.
    for (std::function<void()> &call : std::exchange(m_afterShowing, {}))
        queueCall(std::move(call));
}

void TForm::deliverKey(vcl::FormOwner &application, std::shared_ptr<QKeyEvent> key)
{
    TForm *modal = application.ModalForm();
    TForm *target = modal && !modal->isHidden() ? modal : application.MainForm();
    if (!target)
        return;
    target->sendKey(*key);
}
