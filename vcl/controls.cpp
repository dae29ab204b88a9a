#include "controls.h"

#include "boardview.h"
#include "check.h"
#include "fonts.h"
#include "glyphs.h"
#include "translation.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
}

AnsiString TLabel::Caption() const
{
    return vcl::toAnsi(text());
}

void TLabel::SetCaption(std::string_view caption)
{
    const QString decoded = vcl::fromAnsi(caption);
    setText(decoded);
    if (AutoSize) {
        const QFontMetrics metrics(font());
        resize(metrics.horizontalAdvance(decoded), metrics.height());
    }
}

void TLabel::setVisible(bool visible)
{
    const bool changed = isHidden() == visible;
    QLabel::setVisible(visible);
    if (changed && m_form)
        m_form->labelVisibilityChanged(this);
}

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, &TButton::handleClick);
}

QChar TButton::accelerator() const
{
    const QString caption = text();
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

void TButton::handleClick()
{
    if (m_form && m_form->holdBackClick(this))
        return;
    // The modal result is set first, so a handler can still change it; the showing ends only
    // once the handler has returned.
    if (m_form)
        m_form->setModalResult(ModalResult);
    if (OnClick)
        OnClick(this);
}

namespace {

// What a kind gives a bitmap button, and the name layouts store it by.
struct KindInfo
{
    TBitBtnKind kind;
    const char *name;
    const char *caption;
    vcl::Glyph glyph;
    bool isDefault;
    bool isCancel;
    TModalResult result;
};

constexpr KindInfo Kinds[] = {
    { bkCustom, "bkCustom", "", vcl::Glyph::Check, false, false, mrNone },
    { bkOK, "bkOK", "OK", vcl::Glyph::Check, true, false, mrOk },
    { bkCancel, "bkCancel", "Cancel", vcl::Glyph::Cross, false, true, mrCancel },
    { bkHelp, "bkHelp", "&Help", vcl::Glyph::Question, false, false, mrNone },
};

// The table is indexed by kind: each row stands at its own kind's place.
constexpr bool kindsInOrder()
{
    for (std::size_t i = 0; i < std::size(Kinds); ++i) {
        if (std::size_t(Kinds[i].kind) != i)
            return false;
    }
    return std::size(Kinds) == std::size_t(bkHelp) + 1;
}
static_assert(kindsInOrder());

const KindInfo &kindInfo(TBitBtnKind kind)
{
    checkInvariant(std::size_t(kind) < std::size(Kinds), "a bitmap button's kind is one of Kinds");
    return Kinds[kind];
}

} // namespace

std::optional<TBitBtnKind> bitBtnKindNamed(std::string_view name)
{
    for (const KindInfo &info : Kinds) {
        if (name == info.name)
            return info.kind;
    }
    return std::nullopt;
}

TBitBtn::TBitBtn(QWidget *parent)
    : TButton(parent)
{
    setIconSize(QSize(vcl::GlyphSize, vcl::GlyphSize));
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    if (kind == bkCustom)
        return;
    const KindInfo &info = kindInfo(kind);
    setText(QString::fromLatin1(info.caption));
    setIcon(vcl::glyphIcon(info.glyph));
    Default = info.isDefault;
    Cancel = info.isCancel;
    ModalResult = info.result;
    setDefault(Default);
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    constexpr int spacing = vcl::GlyphSpacing;
    const QSize glyph = iconSize();
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The face and frame as the style draws a push button's; the label is laid out here, as
    // Qt's own would put the glyph and caption 2 pixels closer than a bitmap button does.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const int captionWidth
        = fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&')));
    QRect area = rect();
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    const int left = area.left() + (area.width() - (glyph.width() + spacing + captionWidth)) / 2;
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(left, area.top() + (area.height() - glyph.height()) / 2,
        icon().pixmap(glyph, devicePixelRatioF(), mode));
    painter.drawItemText(
        QRect(left + glyph.width() + spacing, area.top(), captionWidth + 1, area.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
        QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    document()->setDocumentMargin(1);
    // Told before the text is laid out anew: letters of any script typed or pasted in are drawn
    // once the fonts that hold them are in the font set.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        if (added <= 0)
            return;
        QTextCursor inserted(document());
        inserted.setPosition(from);
        // A whole new text counts the end of its last line as well.
        const int end = std::min(from + added, document()->characterCount() - 1);
        inserted.setPosition(end, QTextCursor::KeepAnchor);
        vcl::reachFontsFor(inserted.selectedText());
    });
}

QStringList TMemo::Lines() const
{
    return (m_waitingText ? *m_waitingText : toPlainText()).split(u'\n');
}

void TMemo::SetLines(const QStringList &lines)
{
    if (isVisible())
        setPlainText(lines.join(u'\n'));
    else
        m_waitingText = lines.join(u'\n');
}

void TMemo::showEvent(QShowEvent *event)
{
    if (m_waitingText) {
        setPlainText(*m_waitingText); // at its size and in its font: laid out once
        m_waitingText.reset();
    }
    QPlainTextEdit::showEvent(event);
}

TPaintBox::TPaintBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    Canvas.target = [this] {
        ensureSurface(); // also before the box was first shown
        return &m_surface;
    };
    Canvas.onChanged = [this](const QRect &area) {
        if (!m_painting)
            update(area);
    };
}

void TPaintBox::ensureSurface()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_surface.size() == pixels && m_surface.devicePixelRatio() == ratio)
        return;
    QImage surface(pixels, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::transparent);
    if (m_surface.isNull()) {
        m_lost = QRegion(rect()); // nothing drawn yet
    } else {
        // A new density (the window went to another screen): what is drawn stays, scaled.
        QPainter painter(&surface);
        painter.drawImage(
            QRectF(QPointF(0, 0), QSizeF(m_surface.deviceIndependentSize())), m_surface);
    }
    m_surface = std::move(surface);
}

void TPaintBox::invalidate(const QRegion &area)
{
    const QRegion lost = area.intersected(rect());
    m_lost += lost;
    update(lost);
}

void TPaintBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ensureSurface();
}

void TPaintBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The screen being shown, not the window system restoring a minimized window.
    if (!event->spontaneous()) {
        invalidate();
        if (m_cells)
            m_cells->boxShown();
    }
}

void TPaintBox::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_heldPlays.clear(); // the screen is gone, and its game with it
}

void TPaintBox::paintEvent(QPaintEvent *event)
{
    ensureSurface();
    if (!m_lost.isEmpty() && !(m_form && m_form->isLeaving())) {
        // What lay under the lost area is gone: the background shows again, then the owner
        // draws, confined to that area.
        const QRect area = m_lost.boundingRect();
        m_lost = QRegion();
        {
            QPainter clear(&m_surface);
            clear.setCompositionMode(QPainter::CompositionMode_Clear);
            clear.fillRect(area, Qt::transparent);
        }
        Canvas.Brush.Color = Color;
        Canvas.setClip(area);
        m_painting = true;
        if (OnPaint)
            OnPaint(this);
        m_painting = false;
        Canvas.setClip(QRect());
        if (!m_heldPlays.empty()) {
            QTimer::singleShot(0, this, [this] {
                for (const QPoint cell : std::exchange(m_heldPlays, {}))
                    playCell(cell.y(), cell.x());
            });
        }
    }
    const QRect target = event->rect();
    const qreal ratio = m_surface.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(target, m_surface,
        QRectF(QPointF(target.topLeft()) * ratio, QSizeF(target.size()) * ratio));
    if (m_cells)
        m_cells->paintCursor(painter);
}

bool vcl::takesTypedText(const QWidget *widget)
{
    return dynamic_cast<const TMemo *>(widget) != nullptr;
}

void TPaintBox::SetCells(TBoardCells cells)
{
    checkInvariant(!m_cells, "a paint box is made a board of cells once");
    vcl::installBoardViews();
    m_cells = new vcl::CellBoard(
        this, std::move(cells), [this](int row, int column) { playCell(row, column); });
    setFocusPolicy(Qt::TabFocus); // a click never takes the focus: a mouse player sees no frame
}

void TPaintBox::playCell(int row, int column)
{
    if (!m_cells || !m_cells->contains(row, column))
        return;
    if (paintPending()) {
        // The screen's paint starts its game: a key typed ahead plays once the board is drawn.
        m_heldPlays.emplace_back(column, row);
        return;
    }
    m_cells->play(row, column);
}

void TPaintBox::cellsChanged()
{
    if (m_cells)
        m_cells->changed();
}

void TPaintBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_cells || !m_cells->keyPressed(*event))
        QWidget::keyPressEvent(event);
}

void TPaintBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_cells)
        m_cells->focusIn();
}

void TPaintBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_cells)
        m_cells->focusOut();
}

void TPaintBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}

void TPaintBox::mouseMoveEvent(QMouseEvent *event)
{
    reportPointer(event->position(), event->modifiers(), event->buttons());
}

void TPaintBox::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    reportPointer(
        event->position(), QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons());
}

void TPaintBox::followPointer()
{
    if (!isVisible())
        return;
    // Where the pointer is now, asked of the window system, and whether this paint box is what
    // lies under it in its window: an Enter event may have been mapped with the place the window
    // had before the window manager placed it, or not have come at all.
    const QPoint global = QCursor::pos();
    QWidget *top = window();
    if (!underMouse() && top->childAt(top->mapFromGlobal(global)) != this)
        return;
    reportPointer(mapFromGlobal(global), QGuiApplication::keyboardModifiers(),
        QGuiApplication::mouseButtons());
}

void TPaintBox::reportPointer(
    QPointF position, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    if (!OnMouseMove)
        return;
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    OnMouseMove(this, shift, int(std::floor(position.x())), int(std::floor(position.y())));
}
