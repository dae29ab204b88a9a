#include "forms.h"

#include "application.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

TForm::TForm(TComponent *)
    : m_owner(Application->MainForm())
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_client = new QWidget;
    m_client->setAutoFillBackground(true);
    m_scroll->setWidget(m_client);
    // Scrolling moves the controls under the pointer.
    connect(
        m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TForm::followPointer);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &TForm::followPointer);
    m_sizeKeeper.setSingleShot(true);
    m_sizeKeeper.setInterval(200);
    connect(&m_sizeKeeper, &QTimer::timeout, this, &TForm::keepDesignedSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

TForm::~TForm() = default;

TForm *TForm::formOf(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (auto *form = dynamic_cast<const TForm *>(object))
            return const_cast<TForm *>(form);
    }
    return nullptr;
}

// Called once the layout is read: the window takes the border it asks for and its designed size.
void TForm::applyBorderStyle()
{
    // A screen created after the main window belongs to it, as an owned window: it stays above
    // it, shares its task-bar entry and is minimized and restored with it.
    Qt::WindowFlags flags = m_owner ? Qt::Dialog : Qt::Window;
    if (m_borderStyle == bsSingle) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    resize(m_clientSize);
}

void TForm::prepareFirstShowing()
{
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    if (m_owner) {
        m_owner->create();
        create();
        windowHandle()->setTransientParent(m_owner->windowHandle());
    }
    if (m_position == poScreenCenter) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            move(available.center() - QPoint(width() / 2, height() / 2));
        }
    }
    // Later showings keep the state the window was left in.
    if (m_windowState == wsMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm::restoreFocus()
{
    QWidget *target = m_lastFocus;
    if (!target && !m_tabOrder.empty())
        target = m_tabOrder.front();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void TForm::showAsMainWindow()
{
    prepareFirstShowing();
    show();
    restoreFocus();
}

TModalResult TForm::ShowModal()
{
    Q_ASSERT(isHidden());
    ModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    prepareFirstShowing();
    m_showingModal = true;
    show();
    restoreFocus();
    raise();
    activateWindow();
    // As the class library does: handle one batch of events at a time and look at the modal
    // result after each, so the showing ends right after the handler that set it.
    QEventLoop loop;
    while (ModalResult == mrNone)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    m_showingModal = false;
    hide();
    if (TForm *main = Application->MainForm(); main && main != this && main->isVisible())
        main->activateWindow();
    return ModalResult;
}

void TForm::Close()
{
    if (m_showingModal)
        ModalResult = mrCancel;
    else
        close();
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (m_showingModal) {
        ModalResult = mrCancel; // the modal loop hides the form
        event->ignore();
        return;
    }
    if (Application->MainForm() == this)
        Application->Terminate();
    event->accept();
}

void TForm::hideEvent(QHideEvent *event)
{
    if (QWidget *focus = focusWidget())
        m_lastFocus = focus;
    QWidget::hideEvent(event);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A fixed single border: a window manager that cannot forbid dragging the edges without also
    // forbidding maximizing gets the designed size back once the drag is over. Asked for in the
    // middle of a drag, it would be overridden by the next step of the drag.
    if (m_borderStyle == bsSingle && isVisible() && !m_clientSize.isEmpty() && isRestored()
        && size() != m_clientSize)
        m_sizeKeeper.start();
}

void TForm::keepDesignedSize()
{
    if (isRestored())
        resize(m_clientSize);
}

bool TForm::isRestored() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void TForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    followPointer();
}

void TForm::followPointer()
{
    for (QWidget *control : m_controls) {
        if (auto *paintBox = dynamic_cast<TPaintBox *>(control))
            paintBox->followPointer();
    }
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event's old state is the window's, which the window system may already have changed.
    const bool wasMinimized = m_minimized;
    m_minimized = isMinimized();
    TForm *modal = Application->ModalForm();
    // Only the main window and the screen shown over it go together.
    if (!modal || (this == modal) != (m_owner != nullptr))
        return;
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()
        && wasMinimized != isMinimized()) {
        // The window system minimized the screen that shows, or restored the main window: the
        // program goes with it. Window managers that know owned windows do so themselves. Only
        // these two ways are followed, so a late report of a state set here cannot swing the
        // windows back and forth.
        if (this == modal && isMinimized())
            m_owner->setMinimized(true);
        else if (this != modal && !isMinimized())
            modal->comeToFront();
    } else if (event->type() == QEvent::ActivationChange && this != modal && isActiveWindow()) {
        modal->comeToFront(); // the blocked main window was activated
    }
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

void TForm::labelVisibilityChanged(TLabel *label)
{
    if (!isVisible())
        return;
    for (QWidget *control : m_controls) {
        if (control == label)
            break; // only what was created earlier lies under the label
        if (auto *paintBox = dynamic_cast<TPaintBox *>(control)) {
            const QRect under = label->geometry().intersected(paintBox->geometry());
            if (!under.isEmpty())
                paintBox->invalidate(under.translated(-paintBox->pos()));
        }
    }
}

std::vector<TButton *> TForm::buttons() const
{
    std::vector<TButton *> result;
    for (QWidget *control : m_controls) {
        if (auto *button = dynamic_cast<TButton *>(control))
            result.push_back(button);
    }
    return result;
}

TButton *TForm::defaultButton() const
{
    for (TButton *button : buttons()) {
        if (button->Default)
            return button;
    }
    return nullptr;
}

TButton *TForm::cancelButton() const
{
    for (TButton *button : buttons()) {
        if (button->Cancel)
            return button;
    }
    return nullptr;
}
