// The end-to-end checks' one measure of ink: the box around the pixels of a kind, in device
// pixels. Kinds: not-yellow (anything but the screens' background), reddish (the result message,
// which lies over the board), or one exact colour #rrggbb.
//   lettering ink SHOT X Y WIDTH HEIGHT KIND
// prints the box around the ink in a region of a screenshot, LEFT TOP RIGHT BOTTOM in its pixels,
// or nothing when there is none.
//   lettering
// prints where the letters of each label must land on screen, one line per label:
//   NAME LEFT TOP RIGHT BOTTOM
// in pixels of the screen's client area. Each label's text is drawn in its font into the box the
// layout gives it (centred, at the top; a label sized to its text takes its text's width), on the
// yellow background, and the box around its ink is measured as a screenshot's is.
// The facts of the layouts, for the scripts that must not write them again:
//   lettering box FORM COMPONENT
// prints where the built form places a component, LEFT TOP WIDTH HEIGHT in pixels of its client
// area (e.g. "lettering box Form2 BitBtn2" prints "570 31 63 22");
//   lettering colour FORM [COMPONENT [PROPERTY]]
// prints a colour of the layout as #rrggbb: the form's own or a component's Color, or the one
// PROPERTY names (e.g. "lettering colour Form1" prints the screens' yellow "#f3dc0c",
// "lettering colour Form2 Label1 Font.Color" the result's red "#ff0000");
//   lettering caption FORM [COMPONENT]
// prints the built form's title or the component's caption, in UTF-8 ("&" marks kept).
// FORM is Form1, Form2 or Form3; an unknown name prints a message and ends with code 2.
#include "application.h"
#include "cp1251.h"
#include "startup.h"
#include "stored_layout.h"
#include "unit1.h"
#include "unit3.h"
#include "unitv2.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

using Ink = std::function<bool(QRgb)>;

Ink inkOfKind(std::string_view kind)
{
    if (kind == "not-yellow") {
        const QRgb yellow = layoutColour("Form1", {}).rgb() & 0xFFFFFF;
        return [yellow](QRgb pixel) { return (pixel & 0xFFFFFF) != yellow; };
    }
    if (kind == "reddish")
        return [](QRgb pixel) {
            return qRed(pixel) > 0xC0 && qGreen(pixel) < 0x80 && qBlue(pixel) < 0x60;
        };
    if (kind.size() == 7 && kind[0] == '#') {
        const QRgb colour = QRgb(std::strtoul(std::string(kind.substr(1)).c_str(), nullptr, 16));
        return [colour](QRgb pixel) { return (pixel & 0xFFFFFF) == colour; };
    }
    return nullptr;
}

QRect inkBox(const QImage &image, QRect region, const Ink &ink)
{
    region &= image.rect();
    QRect found;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (ink(image.pixel(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

void print(const char *name, TLabel *label, const QString &text, QRect box, const Ink &ink)
{
    if (box.width() == 0) // sized to its text
        box.setSize({ QFontMetrics(label->font()).horizontalAdvance(text),
            QFontMetrics(label->font()).height() });
    // At a higher pixel density the box is measured in device pixels, as on the screen.
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(box.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(layoutColour("Form1", {}));
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.drawText(QRect(QPoint(0, 0), box.size()), Qt::AlignHCenter | Qt::AlignTop, text);
    painter.end();

    QRect found = inkBox(image, image.rect(), ink);
    found.translate(box.topLeft() * ratio);
    std::printf("%s %d %d %d %d\n", name, found.left(), found.top(), found.right(), found.bottom());
}

TForm *builtForm(std::string_view name)
{
    const struct
    {
        std::string_view name;
        TForm *form;
    } forms[] = { { "Form1", Form1 }, { "Form2", Form2 }, { "Form3", Form3 } };
    for (const auto &known : forms) {
        if (known.name == name || stored::findForm(name) == stored::findForm(known.name))
            return known.form;
    }
    return nullptr;
}

// Answers "box", "colour" and "caption"; returns the exit code.
int printFact(int count, char **words)
{
    const std::string_view fact = words[0];
    const std::string_view form = count > 1 ? words[1] : "";
    const std::string_view component = count > 2 ? words[2] : "";
    if (!stored::findComponent(form, component) || (fact == "box" && component.empty())) {
        std::fprintf(stderr, "lettering: the layouts have no component %s %s\n",
            std::string(form).c_str(), std::string(component).c_str());
        return 2;
    }
    TForm *built = builtForm(form);
    QWidget *widget = component.empty() ? built
                                        : built->findChild<QWidget *>(QString::fromUtf8(
                                            component.data(), qsizetype(component.size())));
    if (!widget) {
        std::fprintf(
            stderr, "lettering: the built form has no %s\n", std::string(component).c_str());
        return 2;
    }
    if (fact == "box" && count == 3) {
        const QPoint at = widget->mapTo(built->clientArea(), QPoint(0, 0));
        std::printf("%d %d %d %d\n", at.x(), at.y(), widget->width(), widget->height());
        return 0;
    }
    if (fact == "colour" && count <= 4) {
        const QColor colour = layoutColour(form, component, count == 4 ? words[3] : "Color");
        std::printf("%s\n", colour.name().toUtf8().constData());
        return 0;
    }
    if (fact == "caption" && count <= 3) {
        const QString caption
            = component.empty() ? built->windowTitle() : widget->property("text").toString();
        std::printf("%s\n", caption.toUtf8().constData());
        return 0;
    }
    std::fprintf(stderr, "lettering: no such question\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 8 && std::string_view(argv[1]) == "ink") {
        const QImage shot(QString::fromLocal8Bit(argv[2]));
        const Ink ink = inkOfKind(argv[7]);
        if (shot.isNull() || !ink) {
            std::fprintf(
                stderr, "lettering: cannot read %s, or no kind of ink %s\n", argv[2], argv[7]);
            return 2;
        }
        const QRect found = inkBox(shot,
            QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])),
            ink);
        if (!found.isEmpty())
            std::printf("%d %d %d %d\n", found.left(), found.top(), found.right(), found.bottom());
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    StartUp(argc, argv);
    if (argc >= 2 && argc <= 5) {
        const int code = printFact(argc - 1, argv + 1);
        Application->DestroyForms();
        return code;
    }
    const Ink notYellow = inkOfKind("not-yellow");
    print("title1", Form1->Label1, Form1->Label1->text(), layoutBox("Form1", "Label1"), notYellow);
    print("title2", Form1->Label5, Form1->Label5->text(), layoutBox("Form1", "Label5"), notYellow);
    print("credit1", Form1->Label2, Form1->Label2->text(), layoutBox("Form1", "Label2"), notYellow);
    print("credit2", Form1->Label4, Form1->Label4->text(), layoutBox("Form1", "Label4"), notYellow);
    const struct
    {
        const char *name;
        std::string_view message;
    } results[] = { { "won", PlayerWon }, { "lost", ComputerWon }, { "draw", Draw } };
    for (const auto &result : results) {
        // Sized to its message, the label keeps only its corner.
        print(result.name, Form2->Label1, vcl::fromWindows1251(result.message),
            QRect(layoutBox("Form2", "Label1").topLeft(), QSize(0, 0)), inkOfKind("reddish"));
    }
    Application->DestroyForms();
    return 0;
}
