// A form shown modally: its own round of events, which ends once a handler has set a modal result.
#include "blockedclicks.h"
#include "exposedactivation.h"
#include "forms.h"
#include "wayland.h"
#include "windowsystem.h"

#include <QEventLoop>
#include <memory>
#include <optional>

using vcl::BlockedClicks;
using vcl::setNameApartOnX;
using vcl::setOwnerOnX;
using vcl::watchMinimizing;

TModalResult TForm::ShowModal()
{
    Q_ASSERT(isHidden());
    ModalResult = mrNone;
    // On Wayland the program blocks the other windows itself (vcl::FormInputFilter): Qt would drop
    // their input unseen, and a press there is what lets the compositor bring back a screen that
    // it minimized without a word to the program.
    if (!vcl::onWayland())
        setWindowModality(Qt::ApplicationModal);
    // A window manager may take its state from a hidden window (xfwm4 does): the screen comes back
    // in the state the person left it in.
    if (m_shownBefore)
        setWindowState(m_stateLeftIn);
    prepareFirstShowing();
    if (m_owner)
        setNameApartOnX(*m_owner, true); // before the window manager first reads this one's name
    m_showingModal = true;
    show();
    if (m_owner)
        setOwnerOnX(*this, *m_owner);
    restoreFocus();
    raise();
    activateWindow();
    vcl::ActivationOnExpose activationOnExpose(*this);
    // As the class library does: handle one batch of events at a time and look at the modal
    // result after each, so the showing ends right after the handler that set it.
    QEventLoop loop;
    std::optional<BlockedClicks> blockedClicks;
    std::unique_ptr<QAbstractNativeEventFilter> minimizeWatch;
    if (m_owner) {
        blockedClicks.emplace(*m_owner, *this);
        minimizeWatch = watchMinimizing(
            *m_owner, *this, [owner = m_owner] { owner->followMinimizing(); },
            [this] { comeToFront(); });
    }
    while (ModalResult == mrNone)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    m_showingModal = false;
    m_stateLeftIn = windowState() & ~Qt::WindowMinimized;
    hide();
    if (m_owner)
        setNameApartOnX(*m_owner, false);
    if (TForm *main = m_application->MainForm(); main && main != this && main->isVisible())
        main->activateWindow();
    return ModalResult;
}
