#include "forms.h"

#include "application.h"
#include "cp1251.h"
#include "dfm.h"
#include "fonts.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

using vcl::dfm::Property;

[[noreturn]] void badLayout(const std::string &what, const std::string &name)
{
    qFatal("stored layout: %s '%s'", what.c_str(), name.c_str());
}

std::int64_t number(const Property &property)
{
    if (const auto *value = std::get_if<std::int64_t>(&property.value))
        return *value;
    badLayout("number expected for", property.name);
}

QString text(const Property &property)
{
    if (const auto *value = std::get_if<std::string>(&property.value))
        return vcl::fromWindows1251(*value);
    badLayout("string expected for", property.name);
}

std::string identifier(const Property &property)
{
    if (const auto *value = std::get_if<vcl::dfm::Identifier>(&property.value))
        return value->name;
    badLayout("identifier expected for", property.name);
}

bool boolean(const Property &property)
{
    const std::string value = identifier(property);
    if (value != "True" && value != "False")
        badLayout("True or False expected for", property.name);
    return value == "True";
}

TColor color(const Property &property)
{
    if (std::holds_alternative<std::int64_t>(property.value))
        return TColor(number(property));
    static const std::map<std::string, TColor> names = {
        { "clBlack", clBlack },
        { "clRed", clRed },
        { "clGreen", clGreen },
        { "clBlue", clBlue },
        { "clNavy", clNavy },
        { "clWindowText", clWindowText },
    };
    const auto found = names.find(identifier(property));
    if (found == names.end())
        badLayout("unknown colour for", property.name);
    return found->second;
}

// Font properties come one by one; they are gathered and turned into a font at the end.
struct FontSpec
{
    QString name;
    int height = 0;
    bool bold = false;
    bool italic = false;
    TColor color = clWindowText;
    bool given = false;

    bool apply(const Property &property)
    {
        if (property.name.rfind("Font.", 0) != 0)
            return false;
        given = true;
        const std::string field = property.name.substr(5);
        if (field == "Name") {
            name = text(property);
        } else if (field == "Height") {
            // Negative heights are em heights in pixels, without internal leading.
            height = int(std::abs(number(property)));
        } else if (field == "Color") {
            color = ::color(property);
        } else if (field == "Style") {
            const auto *set = std::get_if<vcl::dfm::Set>(&property.value);
            if (!set)
                badLayout("set expected for", property.name);
            bold = std::find(set->items.begin(), set->items.end(), "fsBold") != set->items.end();
            italic
                = std::find(set->items.begin(), set->items.end(), "fsItalic") != set->items.end();
        } else if (field != "Charset") {
            badLayout("unknown font property", property.name);
        }
        return true;
    }

    QFont font() const { return vcl::layoutFont(name, height, bold, italic); }
};

void setTextColor(QWidget *widget, TColor textColor)
{
    QPalette palette = widget->palette();
    const QColor qcolor = colorToQColor(textColor);
    palette.setColor(QPalette::WindowText, qcolor);
    palette.setColor(QPalette::Text, qcolor);
    palette.setColor(QPalette::ButtonText, qcolor);
    widget->setPalette(palette);
}

QWidget *createControl(const std::string &className, QWidget *parent)
{
    if (className == "TLabel")
        return new TLabel(parent);
    if (className == "TBitBtn")
        return new TBitBtn(parent);
    if (className == "TButton")
        return new TButton(parent);
    if (className == "TMemo")
        return new TMemo(parent);
    if (className == "TPaintBox")
        return new TPaintBox(parent);
    badLayout("unknown component class", className);
}

const THandlerBinding &findHandler(
    const std::vector<THandlerBinding> &handlers, const std::string &name)
{
    for (const THandlerBinding &handler : handlers) {
        if (handler.name == name)
            return handler;
    }
    badLayout("no method for handler", name);
}

// The method an event property names, which must take the event's arguments.
template <typename Event>
Event boundHandler(const std::vector<THandlerBinding> &handlers, const Property &property)
{
    const auto &handler = findHandler(handlers, identifier(property)).handler;
    if (const auto *event = std::get_if<Event>(&handler))
        return *event;
    badLayout("wrong kind of handler", property.name);
}

TBitBtnKind kind(const Property &property)
{
    const std::string value = identifier(property);
    if (const std::optional<TBitBtnKind> kind = bitBtnKindNamed(value))
        return *kind;
    badLayout("unknown button kind", value);
}

} // namespace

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

void TForm::LoadLayout(std::string_view layout, const std::vector<TFieldBinding> &fields,
    const std::vector<THandlerBinding> &handlers)
{
    const vcl::dfm::ParseResult parsed = vcl::dfm::parse(layout);
    if (!parsed.error.empty())
        qFatal("stored layout, line %d: %s", parsed.errorLine, parsed.error.c_str());

    FontSpec formFont;
    TColor formColor = 0xF0F0F0;
    for (const Property &property : parsed.root.properties) {
        const std::string &name = property.name;
        if (formFont.apply(property))
            continue;
        if (name == "Caption")
            setWindowTitle(text(property));
        else if (name == "ClientWidth")
            m_clientSize.setWidth(int(number(property)));
        else if (name == "ClientHeight")
            m_clientSize.setHeight(int(number(property)));
        else if (name == "Color")
            formColor = color(property);
        else if (name == "BorderStyle")
            m_borderStyle = identifier(property) == "bsSingle" ? bsSingle : bsSizeable;
        else if (name == "WindowState")
            m_windowState = identifier(property) == "wsMaximized" ? wsMaximized : wsNormal;
        else if (name == "Position") {
            const std::string value = identifier(property);
            m_position = value == "poScreenCenter" ? poScreenCenter
                : value == "poDefault"             ? poDefault
                                                   : poDesigned;
        } else if (name == "Left" || name == "Top" || name == "ShowHint") {
            // Default positions are left to the window manager; hints are off on every screen.
        } else {
            badLayout("unknown form property", name);
        }
    }

    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, colorToQColor(formColor));
    m_client->setPalette(palette);
    m_scroll->viewport()->setPalette(palette);
    const QFont screenFont = formFont.font();
    setFont(screenFont);
    setTextColor(m_client, formFont.color);

    std::vector<std::pair<int, QWidget *>> tabOrder;
    QRect extent;
    for (const vcl::dfm::Object &object : parsed.root.children) {
        QWidget *control = createControl(object.className, m_client);
        control->setObjectName(QString::fromStdString(object.name));
        QRect box;
        FontSpec font;
        QStringList lines;
        for (const Property &property : object.properties) {
            const std::string &name = property.name;
            if (font.apply(property))
                continue;
            if (name == "Left")
                box.moveLeft(int(number(property)));
            else if (name == "Top")
                box.moveTop(int(number(property)));
            else if (name == "Width")
                box.setWidth(int(number(property)));
            else if (name == "Height")
                box.setHeight(int(number(property)));
            else if (name == "TabOrder")
                tabOrder.emplace_back(int(number(property)), control);
            else if (name == "Visible")
                control->setVisible(boolean(property));
            else if (name == "Caption") {
                if (auto *label = dynamic_cast<TLabel *>(control))
                    label->setText(text(property));
                else if (auto *button = dynamic_cast<TButton *>(control))
                    button->setText(text(property));
            } else if (name == "Kind")
                dynamic_cast<TBitBtn &>(*control).SetKind(kind(property));
            else if (name == "AutoSize")
                dynamic_cast<TLabel &>(*control).AutoSize = boolean(property);
            else if (name == "Transparent")
                dynamic_cast<TLabel &>(*control).Transparent = boolean(property);
            else if (name == "Color") {
                if (auto *paintBox = dynamic_cast<TPaintBox *>(control)) {
                    paintBox->Color = color(property);
                } else {
                    QPalette own = control->palette();
                    own.setColor(QPalette::Base, colorToQColor(color(property)));
                    control->setPalette(own);
                }
            } else if (name == "WantReturns")
                dynamic_cast<TMemo &>(*control).WantReturns = boolean(property);
            else if (name == "Lines.Strings") {
                const auto *list = std::get_if<vcl::dfm::StringList>(&property.value);
                if (!list)
                    badLayout("list expected for", name);
                for (const std::string &line : list->items)
                    lines << vcl::fromWindows1251(line);
            } else if (name == "OnClick") {
                const auto onClick = boundHandler<TNotifyEvent>(handlers, property);
                if (auto *button = dynamic_cast<TButton *>(control))
                    button->OnClick = onClick;
                else
                    dynamic_cast<TPaintBox &>(*control).OnClick = onClick;
            } else if (name == "OnPaint") {
                dynamic_cast<TPaintBox &>(*control).OnPaint
                    = boundHandler<TNotifyEvent>(handlers, property);
            } else if (name == "OnMouseMove") {
                dynamic_cast<TPaintBox &>(*control).OnMouseMove
                    = boundHandler<TMouseMoveEvent>(handlers, property);
            } else if (name == "WordWrap" || name == "ScrollBars" || name == "ReadOnly"
                || name == "ParentFont") {
                // The text box always wraps at words, shows no scroll bars and is editable.
            } else if (name == "Hint" || name == "ShowHint" || name == "ParentShowHint") {
                // Hints are switched off on every screen, so none is ever shown.
            } else {
                badLayout("unknown property", object.name + "." + name);
            }
        }
        control->setGeometry(box);
        if (font.given) {
            control->setFont(font.font());
            setTextColor(control, font.color);
        }
        if (auto *memo = dynamic_cast<TMemo *>(control))
            memo->SetLines(lines); // once its font and size are known: laid out once
        if (auto *label = dynamic_cast<TLabel *>(control)) {
            // A label that is not transparent fills its box with its screen's colour.
            label->setAutoFillBackground(!label->Transparent);
        }
        if (!dynamic_cast<TLabel *>(control) && !dynamic_cast<TPaintBox *>(control))
            control->raise(); // windowed controls always lie above labels and paint boxes
        extent |= box;
        m_controls.push_back(control);
        for (const TFieldBinding &field : fields) {
            if (field.name == object.name && !field.assign(control))
                badLayout("component of the wrong class", object.name);
        }
    }

    std::stable_sort(tabOrder.begin(), tabOrder.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : tabOrder)
        m_tabOrder.push_back(entry.second);
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);

    // Scrolling reaches the right and bottom edges of the contents, never left of zero.
    m_client->setMinimumSize(std::max(extent.right() + 1, 0), std::max(extent.bottom() + 1, 0));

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
