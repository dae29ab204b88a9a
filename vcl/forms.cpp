#include "forms.h"

#include "application.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

TForm::TForm(TComponent *)
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_client = new QWidget;
    m_client->setAutoFillBackground(true);
    m_scroll->setWidget(m_client);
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
    Qt::WindowFlags flags = Qt::Window;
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

void TForm::invalidatePaintBoxes()
{
    if (!isVisible())
        return;
    for (QWidget *control : m_controls) {
        if (auto *paintBox = dynamic_cast<TPaintBox *>(control))
            paintBox->invalidate();
    }
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A fixed single border: window managers that cannot forbid dragging the edges without
    // also forbidding maximizing get the designed size back.
    if (m_borderStyle == bsSingle && isVisible() && !m_clientSize.isEmpty()
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        && size() != m_clientSize)
        resize(m_clientSize);
    invalidatePaintBoxes();
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        invalidatePaintBoxes();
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
