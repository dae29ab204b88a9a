// Builds a form from its stored layout, through the form's public members: the form's own
// properties, then each control from the table of its class, tied to the form's member of the same
// name and its events to the form's methods, then the tab order and the border. Any fault of a
// layout ends the program with one message that names the property, component or field at fault.
#include "check.h"
#include "cp1251.h"
#include "dfm.h"
#include "fonts.h"
#include "forms.h"
#include "translation.h"

#include <algorithm>

namespace {

// A form whose layout gives it no Color: the face of a Windows form (clBtnFace as Windows paints
// it), not the desktop theme's window colour.
constexpr TColor FormFaceColor = 0xF0F0F0;

using vcl::dfm::Property;

[[noreturn]] void badLayout(const std::string &what, const std::string &name)
{
    qFatal("stored layout: %s '%s'", what.c_str(), name.c_str());
}

vcl::dfm::Object parseOrDie(std::string_view text)
{
    vcl::dfm::ParseResult parsed = vcl::dfm::parse(text);
    if (!parsed.error.empty())
        qFatal("stored layout, line %d: %s", parsed.errorLine, parsed.error.c_str());
    return std::move(parsed.root);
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
    const std::optional<TColor> named = colorNamed(identifier(property));
    if (!named)
        badLayout("unknown colour for", property.name);
    return *named;
}

TBitBtnKind kind(const Property &property)
{
    const std::string value = identifier(property);
    if (const std::optional<TBitBtnKind> kind = bitBtnKindNamed(value))
        return *kind;
    badLayout("unknown button kind", value);
}

// The method an event property names, which must take the event's arguments.
template <typename Event>
Event boundHandler(const std::vector<THandlerBinding> &handlers, const Property &property)
{
    const std::string name = identifier(property);
    const auto found = std::find_if(handlers.begin(), handlers.end(),
        [&name](const THandlerBinding &handler) { return handler.name == name; });
    if (found == handlers.end())
        badLayout("no method for handler", name);
    if (const auto *event = std::get_if<Event>(&found->handler))
        return *event;
    badLayout("wrong kind of handler", property.name);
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

// A control while its properties are read: what takes effect once all of them are known.
struct ControlDraft
{
    const std::vector<THandlerBinding> &handlers;
    QRect box;
    FontSpec font;
    QStringList lines;
};

// A stored property of a control class: its name, and what reading it does to a control.
template <class T> struct ControlRule
{
    const char *name;
    void (*apply)(T &control, const Property &property, ControlDraft &draft);
};

template <class T> void ignored(T &, const Property &, ControlDraft &) { }

template <class Rule, std::size_t N>
const Rule *findNamed(const Rule (&rules)[N], const std::string &name)
{
    for (const Rule &rule : rules) {
        if (name == rule.name)
            return &rule;
    }
    return nullptr;
}

// Every control's, whatever its class.
constexpr ControlRule<QWidget> ControlProperties[] = {
    { "Left",
        [](QWidget &, const Property &p, ControlDraft &d) { d.box.moveLeft(int(number(p))); } },
    { "Top", [](QWidget &, const Property &p, ControlDraft &d) { d.box.moveTop(int(number(p))); } },
    { "Width",
        [](QWidget &, const Property &p, ControlDraft &d) { d.box.setWidth(int(number(p))); } },
    { "Height",
        [](QWidget &, const Property &p, ControlDraft &d) { d.box.setHeight(int(number(p))); } },
    { "Visible",
        [](QWidget &control, const Property &p, ControlDraft &) {
            control.setVisible(boolean(p));
        } },
    { "TabOrder", ignored<QWidget> }, // read for all controls at once, once they are made
    { "ParentFont", ignored<QWidget> }, // a control with a font of its own gives Font properties
    // Hints are switched off on every screen, so none is ever shown.
    { "Hint", ignored<QWidget> },
    { "ShowHint", ignored<QWidget> },
    { "ParentShowHint", ignored<QWidget> },
};

constexpr ControlRule<TLabel> LabelProperties[] = {
    { "Caption", [](TLabel &label, const Property &p, ControlDraft &) { label.setText(text(p)); } },
    { "AutoSize",
        [](TLabel &label, const Property &p, ControlDraft &) { label.AutoSize = boolean(p); } },
    { "Transparent",
        [](TLabel &label, const Property &p, ControlDraft &) { label.Transparent = boolean(p); } },
};

constexpr ControlRule<TButton> ButtonProperties[] = {
    { "Caption",
        [](TButton &button, const Property &p, ControlDraft &) { button.setText(text(p)); } },
    { "OnClick",
        [](TButton &button, const Property &p, ControlDraft &d) {
            button.OnClick = boundHandler<TNotifyEvent>(d.handlers, p);
        } },
};

constexpr ControlRule<TBitBtn> BitBtnProperties[] = {
    { "Kind", [](TBitBtn &button, const Property &p, ControlDraft &) { button.SetKind(kind(p)); } },
};

constexpr ControlRule<TMemo> MemoProperties[] = {
    { "Color",
        [](TMemo &memo, const Property &p, ControlDraft &) {
            QPalette own = memo.palette();
            own.setColor(QPalette::Base, colorToQColor(color(p)));
            memo.setPalette(own);
        } },
    { "WantReturns",
        [](TMemo &memo, const Property &p, ControlDraft &) { memo.WantReturns = boolean(p); } },
    { "Lines.Strings",
        [](TMemo &, const Property &p, ControlDraft &d) {
            const auto *list = std::get_if<vcl::dfm::StringList>(&p.value);
            if (!list)
                badLayout("list expected for", p.name);
            for (const std::string &line : list->items)
                d.lines << vcl::fromWindows1251(line);
        } },
    // The text box always wraps at words, shows no scroll bars and is editable.
    { "WordWrap", ignored<TMemo> },
    { "ScrollBars", ignored<TMemo> },
    { "ReadOnly", ignored<TMemo> },
};

constexpr ControlRule<TPaintBox> PaintBoxProperties[] = {
    { "Color", [](TPaintBox &box, const Property &p, ControlDraft &) { box.Color = color(p); } },
    { "OnClick",
        [](TPaintBox &box, const Property &p, ControlDraft &d) {
            box.OnClick = boundHandler<TNotifyEvent>(d.handlers, p);
        } },
    { "OnPaint",
        [](TPaintBox &box, const Property &p, ControlDraft &d) {
            box.OnPaint = boundHandler<TNotifyEvent>(d.handlers, p);
        } },
    { "OnMouseMove",
        [](TPaintBox &box, const Property &p, ControlDraft &d) {
            box.OnMouseMove = boundHandler<TMouseMoveEvent>(d.handlers, p);
        } },
};

template <class T, std::size_t N>
bool applyFrom(const ControlRule<T> (&rules)[N], QWidget &control, const Property &property,
    ControlDraft &draft)
{
    const ControlRule<T> *rule = findNamed(rules, property.name);
    if (rule)
        rule->apply(static_cast<T &>(control), property, draft);
    return rule != nullptr;
}

// Applies a property from the first of a class's tables that has it: the class's own, then its
// base classes'. False when none has it.
template <auto &...Tables>
bool applyProperty(QWidget &control, const Property &property, ControlDraft &draft)
{
    return (applyFrom(Tables, control, property, draft) || ...);
}

template <class T> QWidget *create(QWidget *parent)
{
    return new T(parent);
}

// The classes a layout may create. A property is looked up in the class's own table, then in
// its base classes' tables.
struct ControlClass
{
    const char *name;
    QWidget *(*create)(QWidget *parent);
    bool (*apply)(QWidget &control, const Property &property, ControlDraft &draft);
    bool windowed; // windowed controls always lie above labels and paint boxes
};

constexpr ControlClass ControlClasses[] = {
    { "TLabel", create<TLabel>, applyProperty<LabelProperties, ControlProperties>, false },
    { "TButton", create<TButton>, applyProperty<ButtonProperties, ControlProperties>, true },
    { "TBitBtn", create<TBitBtn>,
        applyProperty<BitBtnProperties, ButtonProperties, ControlProperties>, true },
    { "TMemo", create<TMemo>, applyProperty<MemoProperties, ControlProperties>, true },
    { "TPaintBox", create<TPaintBox>, applyProperty<PaintBoxProperties, ControlProperties>, false },
};

const ControlClass &controlClass(const std::string &name)
{
    const ControlClass *found = findNamed(ControlClasses, name);
    if (!found)
        badLayout("unknown component class", name);
    return *found;
}

// Once all its properties are read, the control takes its box and font.
void finish(QWidget &control, const ControlClass &controlClass, const ControlDraft &draft)
{
    control.setGeometry(draft.box);
    if (draft.font.given) {
        control.setFont(draft.font.font());
        setTextColor(&control, draft.font.color);
    }
    if (auto *memo = dynamic_cast<TMemo *>(&control))
        memo->SetLines(draft.lines); // once its font and size are known: laid out once
    if (auto *label = dynamic_cast<TLabel *>(&control)) {
        // A label that is not transparent fills its box with its screen's colour.
        label->setAutoFillBackground(!label->Transparent);
    }
    if (controlClass.windowed)
        control.raise();
}

QWidget *createControl(QWidget *parent, const vcl::dfm::Object &object,
    const std::vector<TFieldBinding> &fields, const std::vector<THandlerBinding> &handlers)
{
    const ControlClass &controlClass = ::controlClass(object.className);
    QWidget *control = controlClass.create(parent);
    control->setObjectName(QString::fromStdString(object.name));
    ControlDraft draft { handlers, {}, {}, {} };
    for (const Property &property : object.properties) {
        if (!draft.font.apply(property) && !controlClass.apply(*control, property, draft)) {
            badLayout(std::string(controlClass.name) + " has no property",
                object.name + "." + property.name);
        }
    }
    finish(*control, controlClass, draft);
    for (const TFieldBinding &field : fields) {
        if (field.name == object.name && !field.assign(control))
            badLayout("component of the wrong class", object.name);
    }
    return control;
}

// A form's member that the layout names no component for would stay a null pointer.
void requireFields(const vcl::dfm::Object &root, const std::vector<TFieldBinding> &fields)
{
    for (const TFieldBinding &field : fields) {
        const auto named
            = [&](const vcl::dfm::Object &object) { return object.name == field.name; };
        if (std::none_of(root.children.begin(), root.children.end(), named))
            badLayout("no component for field", field.name);
    }
}

// What the form's properties set once all are read: the font and the colour go to the form
// together.
struct FormDraft
{
    FontSpec font;
    TColor color = FormFaceColor;
};
struct FormRule
{
    const char *name;
    void (*apply)(TForm &form, const Property &property, FormDraft &draft);
};
constexpr FormRule FormProperties[] = {
    { "Caption",
        [](TForm &form, const Property &p, FormDraft &) { form.setWindowTitle(text(p)); } },
    { "ClientWidth",
        [](TForm &form, const Property &p, FormDraft &) { form.SetClientWidth(int(number(p))); } },
    { "ClientHeight",
        [](TForm &form, const Property &p, FormDraft &) { form.SetClientHeight(int(number(p))); } },
    { "Color", [](TForm &, const Property &p, FormDraft &d) { d.color = color(p); } },
    { "BorderStyle",
        [](TForm &form, const Property &p, FormDraft &) {
            form.SetBorderStyle(identifier(p) == "bsSingle" ? bsSingle : bsSizeable);
        } },
    { "WindowState",
        [](TForm &form, const Property &p, FormDraft &) {
            form.SetWindowState(identifier(p) == "wsMaximized" ? wsMaximized : wsNormal);
        } },
    { "Position",
        [](TForm &form, const Property &p, FormDraft &) {
            const std::string value = identifier(p);
            form.SetPosition(value == "poScreenCenter" ? poScreenCenter
                    : value == "poDefault"             ? poDefault
                                                       : poDesigned);
        } },
    // Default positions are left to the window manager; hints are off on every screen.
    { "Left", [](TForm &, const Property &, FormDraft &) {} },
    { "Top", [](TForm &, const Property &, FormDraft &) {} },
    { "ShowHint", [](TForm &, const Property &, FormDraft &) {} },
};

// The form's own properties, which come before its controls.
void applyFormProperties(TForm &form, const vcl::dfm::Object &root)
{
    FormDraft draft;
    for (const Property &property : root.properties) {
        if (draft.font.apply(property))
            continue;
        const FormRule *rule = findNamed(FormProperties, property.name);
        if (!rule)
            badLayout("unknown form property", property.name);
        rule->apply(form, property, draft);
    }
    form.SetColor(draft.color);
    form.setFont(draft.font.font());
    setTextColor(form.clientArea(), draft.font.color);
}

// The controls in the order of their TabOrder properties; those without one are left out.
std::vector<QWidget *> tabOrder(
    const vcl::dfm::Object &root, const std::vector<QWidget *> &controls)
{
    // One control for each, in their order: a form must not take another's properties.
    checkInvariant(controls.size() == root.children.size(), "a control for each of the layout's");
    std::vector<std::pair<int, QWidget *>> numbered;
    for (size_t i = 0; i < root.children.size(); ++i) {
        for (const Property &property : root.children[i].properties) {
            if (property.name == "TabOrder")
                numbered.emplace_back(int(number(property)), controls[i]);
        }
    }
    std::stable_sort(numbered.begin(), numbered.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<QWidget *> order;
    for (const auto &entry : numbered)
        order.push_back(entry.second);
    return order;
}

// The texts the layout shows, in the person's language: looked up by the form's class as context
// and the component's name, as the translations hold them.
void translateTexts(const vcl::dfm::Object &root, const std::vector<QWidget *> &controls)
{
    for (const vcl::dfm::ShownText &shown : vcl::dfm::shownTexts(root)) {
        const QString text = vcl::translate(root.className.c_str(),
            vcl::fromWindows1251(shown.text).toUtf8().constData(), shown.component.c_str());
        for (QWidget *control : controls) {
            if (control->objectName() != QLatin1String(shown.component.c_str()))
                continue;
            if (auto *label = dynamic_cast<TLabel *>(control))
                label->setText(text); // its box stays as the layout gives it
            if (auto *memo = dynamic_cast<TMemo *>(control))
                memo->SetLines(text.split(QLatin1Char('\n')));
        }
    }
}

} // namespace

void TForm::LoadLayout(std::string_view layout, const std::vector<TFieldBinding> &fields,
    const std::vector<THandlerBinding> &handlers)
{
    const vcl::dfm::Object root = parseOrDie(layout);
    applyFormProperties(*this, root);
    std::vector<QWidget *> controls;
    for (const vcl::dfm::Object &object : root.children) {
        controls.push_back(createControl(clientArea(), object, fields, handlers));
        adopt(controls.back());
    }
    requireFields(root, fields);
    if (vcl::translating())
        translateTexts(root, controls);
    SetTabOrder(tabOrder(root, controls));
    applyBorderStyle();
}
