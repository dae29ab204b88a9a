// The main window and the screen shown over it follow what the window system does to either
// (minimizing, restoring, activating), and each form the size it is meant to have: the window
// policy decides (windowpolicy.h), this carries it out.
#include "showingfollower.h"

#include "forms.h"
#include "windowsystem.h"
#include "windowtrace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

using vcl::windows::Happening;
using vcl::windows::Reaction;
using vcl::windows::Role;
using vcl::windows::SizeHappening;
using vcl::windows::SizeReaction;
using vcl::windows::Timer;
using vcl::windows::XNotice;

namespace {

// How long the showing screen may stay hidden alone before the program follows, and how long the
// window manager has to grant a minimize before the program looks again.
constexpr int HiddenAloneMs = 1000;
constexpr int LookAgainMs = 500;
// How long a compositor has to hand the keyboard to the showing screen a key asked for.
constexpr int KeyboardHandedMs = 1000;

} // namespace

namespace vcl {

ShowingFollower::ShowingFollower(TForm &main, TForm &modal, std::uint16_t mark)
    : m_main(&main)
    , m_modal(&modal)
    , m_policy(windowSystem().traits)
{
    windows::trace(windows::textOf(windows::PolicyLine { windowSystem().traits }));
    m_hiddenAlone.setSingleShot(true);
    m_hiddenAlone.setInterval(HiddenAloneMs);
    QObject::connect(&m_hiddenAlone, &QTimer::timeout, [this] { timerEnded(Timer::HiddenAlone); });
    m_lookAgain.setSingleShot(true);
    m_lookAgain.setInterval(LookAgainMs);
    QObject::connect(&m_lookAgain, &QTimer::timeout, [this] { timerEnded(Timer::LookAgain); });
    m_keysHeld.setSingleShot(true);
    m_keysHeld.setInterval(KeyboardHandedMs);
    QObject::connect(&m_keysHeld, &QTimer::timeout, [this] {
        std::vector<std::unique_ptr<QKeyEvent>> keys = std::move(m_heldKeys);
        m_heldKeys.clear();
        if (!m_modal || QGuiApplication::focusWindow() == m_modal->windowHandle())
            return; // the keyboard came: the key only asked for the screen
        for (const std::unique_ptr<QKeyEvent> &key : keys)
            passOn(*key);
    });
    m_watch = watchShowing(main, modal, mark, [this](const XNotice &each) { return notice(each); });
    if (!m_watch)
        happen({ Happening::ShowingStarted, Role::Showing });
}

void EndFollower::operator()(ShowingFollower *follower) const
{
    delete follower;
}

ShowingFollower::~ShowingFollower()
{
    if (!m_watch)
        return;
    m_watch.reset();
    notice({ XNotice::Hid, Role::Showing });
}

std::vector<Reaction> ShowingFollower::decide(
    const std::string &line, const std::vector<Happening> &happenings)
{
    windows::trace(line);
    std::vector<Reaction> answers;
    for (const Happening &happening : happenings) {
        const std::vector<Reaction> each = m_policy.handle(happening);
        answers.insert(answers.end(), each.begin(), each.end());
    }
    if (!answers.empty())
        windows::trace(windows::textOf(answers));
    return answers;
}

bool ShowingFollower::notice(const XNotice &notice)
{
    const std::vector<Happening> happenings = m_decoder.decode(notice);
    const bool kept = std::any_of(happenings.begin(), happenings.end(),
        [this](const Happening &each) { return m_policy.keepsFromToolkit(each); });
    for (Reaction reaction : decide(notice.text(), happenings))
        carryOut(reaction, Later);
    return kept;
}

void ShowingFollower::timerEnded(Timer timer)
{
    const XNotice ended { XNotice::TimerEnded, Role::Main, 0, false, true, timer };
    for (Reaction reaction : decide(ended.text(), { { Happening::TimerEnded, Role::Main, timer } }))
        carryOut(reaction, Now);
}

void ShowingFollower::happen(const Happening &happening)
{
    for (Reaction reaction :
        decide(windows::textOf(windows::HappeningLine { happening }), { happening }))
        carryOut(reaction, Now);
}

void ShowingFollower::typed(const QKeyEvent &key)
{
    bool passed = false;
    const Happening typed { Happening::Typed, Role::Main };
    for (Reaction reaction : decide(windows::textOf(windows::HappeningLine { typed }), { typed })) {
        if (reaction == Reaction::PassKeyOn)
            passed = true;
        else
            carryOut(reaction, Now);
    }
    if (passed) {
        const std::unique_ptr<QKeyEvent> copy(key.clone());
        passOn(*copy);
    } else {
        holdKey(key);
    }
}

void ShowingFollower::holdKey(const QKeyEvent &key)
{
    m_heldKeys.emplace_back(key.clone());
    if (!m_keysHeld.isActive())
        m_keysHeld.start();
}

void ShowingFollower::passOn(QKeyEvent &key)
{
    if (!m_modal || !m_modal->isShowingModal() || m_modal->isLeaving())
        return;
    m_modal->sendKey(key);
}

void ShowingFollower::carryOut(Reaction reaction, When when)
{
    switch (reaction) {
    case Reaction::StartHiddenAlone:
        m_hiddenAlone.start();
        return;
    case Reaction::StopHiddenAlone:
        m_hiddenAlone.stop();
        return;
    case Reaction::StartLookAgain:
        m_lookAgain.start();
        return;
    default:
        break;
    }
    // Read from the window system's events, the windows change once the toolkit is through with
    // them; as the toolkit reports them, at once.
    const auto change = [reaction, main = m_main, modal = m_modal] {
        if (!main || !modal || !modal->m_follower)
            return;
        switch (reaction) {
        case Reaction::FollowMinimizing:
            if (main->isMinimized())
                break;
            // Where the window manager's events are read, it is asked and its word awaited;
            // elsewhere the toolkit's own request is all there is.
            if (!iconify(*main))
                main->setMinimized(true);
            break;
        case Reaction::BringBack:
            modal->comeToFront();
            break;
        case Reaction::BringBackForPerson:
            modal->comeToFront();
            activateAsUser(*modal);
            break;
        default:
            break;
        }
    };
    if (when == Now)
        change();
    else
        QTimer::singleShot(0, m_modal, change);
}

} // namespace vcl

// What the toolkit reports of a form's window: to the window policy.
void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event's old state is the window's, which the window system may already have changed.
    const bool wasMinimized = m_minimized;
    m_minimized = isMinimized();
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followPointer(); // placed by the window manager by now
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && !m_stateWatch)
        sizeHappened({ SizeHappening::StateChanged, {},
            bool(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) });
    TForm *modal = m_application->ModalForm();
    // Only the main window and the screen shown over it go together.
    if (!modal || !modal->m_follower || (this == modal) != (m_owner != nullptr))
        return;
    const Role role = this == modal ? Role::Showing : Role::Main;
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()
        && wasMinimized != isMinimized() && !vcl::windowSystem().traits.windowManagerEventsRead) {
        // The window system minimized or restored a window, as the toolkit reports it. Where the
        // window manager's events are read (X), they tell it, in their order.
        modal->m_follower->happen({ isMinimized() ? Happening::Hidden : Happening::Shown, role });
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        modal->m_follower->happen({ Happening::Activated, role });
    }
}

void TForm::usedWhileBlocked(const QKeyEvent *key)
{
    TForm *modal = m_application->ModalForm();
    if (!modal || modal == this || !modal->m_follower)
        return;
    if (key)
        modal->m_follower->typed(*key);
    else
        modal->m_follower->happen({ Happening::UsedByPerson, Role::Main });
}

void TForm::setMinimized(bool minimized)
{
    if (isMinimized() != minimized)
        setWindowState(windowState() ^ Qt::WindowMinimized);
}

void TForm::comeToFront()
{
    setMinimized(false);
    raise();
    activateWindow();
}

// A form's size as the window system sets it, and the program's showing and hiding of it: to the
// form's size policy, whose answers are carried out here.
void TForm::sizeHappened(const SizeHappening &happening)
{
    if (!m_sizing)
        return;
    const Role role = m_owner ? Role::Showing : Role::Main;
    vcl::windows::trace(vcl::windows::textOf({ role, happening }));
    const std::vector<SizeReaction> answers = m_sizing->handle(happening);
    // Written down before any is carried out: asking for a size reports the new one at once.
    if (!answers.empty())
        vcl::windows::trace(vcl::windows::textOf(answers));
    for (SizeReaction reaction : answers) {
        switch (reaction) {
        case SizeReaction::StartSettling:
            m_sizeKeeper.start(SizeSettleMs);
            break;
        case SizeReaction::StartPlacing:
            m_sizeKeeper.start(PlacingMs);
            break;
        case SizeReaction::AskDesignedSize:
            if (isRestored()) {
                resize(m_clientSize);
                centreWhereMaximized();
            }
            break;
        case SizeReaction::AskWorkArea:
            fillWorkArea();
            break;
        }
    }
}

void TForm::sizeSettled()
{
    const bool maximized = vcl::maximizedNow(*this).value_or(windowState() & Qt::WindowMaximized);
    sizeHappened({ SizeHappening::TimerEnded, {}, maximized, vcl::pointerButtonHeld() });
}

// Where nothing will maximize a screen that asks to be, it has the work area from its first frame
// on: asked for once shown, it would show cut at its designed size for a moment.
void TForm::sizeBeforeShowing()
{
    if (!(windowState() & Qt::WindowMaximized) || vcl::windowSystem().windowManagerMaximizes)
        return;
    fillWorkArea();
    // Qt takes the maximized state from a window given a size; it is still what the screen asks.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The whole work area of the screen, as a maximized window has it, where no window manager
// maximized the window: a tiling one floats it, a kiosk centres it, or none runs at all.
void TForm::fillWorkArea()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    if (geometry() != area)
        setGeometry(area);
}
