// A form shown modally: its own round of events, which ends once a handler has set a modal result.
#include "exposedactivation.h"
#include "forms.h"
#include "showingfollower.h"
#include "windowsystem.h"

#include <QEventLoop>

TModalResult TForm::ShowModal()
{
    Q_ASSERT(isHidden());
    ModalResult = mrNone;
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
    m_showingModal = true;
    const std::uint16_t mark = vcl::markRequests();
    show();
    if (m_owner)
        vcl::setOwner(*this, *m_owner);
    restoreFocus();
    raise();
    activateWindow();
    placed();
    vcl::ActivationOnExpose activationOnExpose(*this);
    if (m_owner)
        m_follower = std::make_unique<vcl::ShowingFollower>(*m_owner, *this, mark);
    // As the class library does: handle one batch of events at a time and look at the modal
    // result after each, so the showing ends right after the handler that set it.
    QEventLoop loop;
    while (ModalResult == mrNone)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    m_follower.reset();
    m_showingModal = false;
    m_stateLeftIn = windowState() & ~Qt::WindowMinimized;
    hide();
    sizeHappened({ vcl::windows::SizeHappening::Hidden });
    if (m_owner)
        vcl::setNameApart(*m_owner, false);
    if (TForm *main = m_application->MainForm(); main && main != this && main->isVisible()) {
        main->activateWindow();
        if (!system.windowManaged)
            vcl::takeFocus(*main);
    }
    return ModalResult;
}
