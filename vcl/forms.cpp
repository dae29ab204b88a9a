// Forms: the window's client area and the controls it adopts, focus, closing, the buttons.
#include "forms.h"

#include "accessible.h"
#include "windowsystem.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The owner of a form that was made without one that keeps forms: no main window, none modal.
class NoFormOwner : public vcl::FormOwner
{
public:
    TForm *MainForm() const override { return nullptr; }
    TForm *ModalForm() const override { return nullptr; }
    void Terminate() override { }
};

vcl::FormOwner *formOwner(TComponent *owner)
{
    static NoFormOwner none;
    auto *keeper = dynamic_cast<vcl::FormOwner *>(owner);
    return keeper ? keeper : &none;
}

} // namespace

TForm::TForm(TComponent *Owner)
    : m_application(formOwner(Owner))
    , m_owner(m_application->MainForm())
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
    // The end of a window manager's drag of an edge reaches no window of the program (the window
    // manager holds the pointer until the release), so the size policy looks again a moment after
    // the last resize, and again while a button is held.
    m_sizeKeeper.setSingleShot(true);
    connect(&m_sizeKeeper, &QTimer::timeout, this, &TForm::sizeSettled);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    vcl::installAccessibleViews(); // the screen reader sees the form as a window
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
    sizeBeforeShowing();
    show();
    placed();
    restoreFocus();
}

void TForm::placed()
{
    if (!m_stateWatch) {
        m_stateWatch = vcl::watchMaximized(*this, [this](bool maximized) {
            if (!isMinimized())
                sizeHappened({ vcl::windows::SizeHappening::StateChanged, {}, maximized });
        });
    }
    sizeHappened({ vcl::windows::SizeHappening::Placed, { width(), height() },
        bool(windowState() & Qt::WindowMaximized) });
    paintOnceAnswered();
    if (!vcl::windowSystem().windowManaged)
        vcl::takeFocus(*this);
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
    if (m_application->MainForm() == this)
        m_application->Terminate();
    event->accept();
}

void TForm::queueCall(std::function<void()> call)
{
    QTimer::singleShot(0, this, std::move(call));
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        DoShow();
}

void TForm::hideEvent(QHideEvent *event)
{
    if (QWidget *focus = focusWidget())
        m_lastFocus = focus;
    QWidget::hideEvent(event);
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

void TForm::adopt(QWidget *control)
{
    m_controls.push_back(control);
    if (auto *linked = dynamic_cast<vcl::LinkedControl *>(control))
        linked->linkForm(this);
    // Scrolling reaches the right and bottom edges of the contents, never left of zero.
    QRect extent;
    for (const QWidget *each : m_controls)
        extent |= each->geometry();
    m_client->setMinimumSize(std::max(extent.right() + 1, 0), std::max(extent.bottom() + 1, 0));
}

void TForm::SetTabOrder(std::vector<QWidget *> order)
{
    m_tabOrder = std::move(order);
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
}

void TForm::SetColor(TColor color)
{
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, colorToQColor(color));
    m_client->setPalette(palette);
    m_scroll->viewport()->setPalette(palette);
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
