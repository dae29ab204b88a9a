// The end-to-end checks' one measure of ink: the box around the pixels of a kind, in device
// pixels. Kinds: not-yellow (anything but the screens' background), reddish (the result message,
// which lies over the board), or exact colours, #rrggbb or several: #rrggbb,#rrggbb.
//   lettering ink SHOT X Y WIDTH HEIGHT KIND
// prints the box around the ink in a region of a screenshot, LEFT TOP RIGHT BOTTOM in its pixels,
// or nothing when there is none;
//   lettering count SHOT X Y WIDTH HEIGHT KIND
// prints how many pixels of the region are ink of the kind;
//   lettering pixel SHOT X Y
// prints the colour of one pixel of a screenshot, rrggbb.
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
// prints the built form's title or the component's caption, in UTF-8 ("&" marks kept);
//   lettering client-size FORM
// prints the built form's client area as designed, WIDTH HEIGHT;
//   lettering colour
//   BoardLinesColour|MarksColour|CheckGlyphColour|CrossGlyphColour|QuestionGlyphColour
// prints a pen of the board screen as #rrggbb;
//   lettering cell-size
// prints the size of the board's cells as the board screen's own paint measures them, WIDTH HEIGHT
// in pixels of the layout;
//   lettering grid columns|rows
// prints the first and last pixel of each grid line of the board as that paint draws it, the
// vertical lines' x or the horizontal lines' y, in device pixels of the client area (as a
// screenshot shows them);
//   lettering exit-code NAME
// prints the exit code the program names so (ExitNormally, ExitFromBoard, ExitNoDisplay, ...).
//   lettering letters NAME
// prints the one label's line without its name, LEFT TOP RIGHT BOTTOM;
//   lettering ask QUESTION...
// answers several questions in one start, each a quoted line of words ("box Form1 BitBtn1"), one
// line each, in their order.
// FORM is Form1, Form2 or Form3; an unknown name prints a message and ends with code 2.
#include "application.h"
#include "exitcodes.h"
#include "glyphs.h"
#include "startup.h"
#include "stored_layout.h"
#include "test_peers.h"
#include "translation.h"
#include "unit1.h"
#include "unit3.h"
#include "unitv2.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // One exact colour, or several: "#rrggbb,#rrggbb".
    std::vector<QRgb> colours;
    for (const QString &colour :
        QString::fromUtf8(kind.data(), qsizetype(kind.size())).split(',')) {
        bool number = false;
        const uint value = colour.mid(1).toUInt(&number, 16);
        if (colour.size() != 7 || colour[0] != '#' || !number)
            return nullptr;
        colours.push_back(QRgb(value));
    }
    return [colours](QRgb pixel) {
        return std::find(colours.begin(), colours.end(), pixel & 0xFFFFFF) != colours.end();
    };
}

int inkCount(const QImage &image, QRect region, const Ink &ink)
{
    region &= image.rect();
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            count += ink(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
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

QRect letters(TLabel *label, const QString &text, QRect box, const Ink &ink)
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

    return inkBox(image, image.rect(), ink).translated(box.topLeft() * ratio);
}

// Where each label's letters land: the title screen's labels, and the board's result message with
// each of its texts.
std::vector<std::pair<std::string_view, QRect>> allLetters()
{
    const Ink notYellow = inkOfKind("not-yellow");
    const struct
    {
        std::string_view name;
        TLabel *label;
        const char *component;
    } titles[] = { { "title1", Form1->Label1, "Label1" }, { "title2", Form1->Label5, "Label5" },
        { "credit1", Form1->Label2, "Label2" }, { "credit2", Form1->Label4, "Label4" } };
    std::vector<std::pair<std::string_view, QRect>> found;
    for (const auto &title : titles) {
        found.emplace_back(title.name,
            letters(
                title.label, title.label->text(), layoutBox("Form1", title.component), notYellow));
    }
    // In the language the program speaks under the locale the tool runs in.
    const struct
    {
        std::string_view name;
        AnsiString message;
    } results[] = { { "won", vcl::tr(PersonWonMessage) }, { "lost", vcl::tr(ComputerWonMessage) },
        { "draw", vcl::tr(DrawMessage) } };
    for (const auto &result : results) {
        // Sized to its message, the label keeps only its corner.
        found.emplace_back(result.name,
            letters(Form2->Label1, vcl::fromAnsi(result.message),
                QRect(layoutBox("Form2", "Label1").topLeft(), QSize(0, 0)), inkOfKind("reddish")));
    }
    return found;
}

void printBox(QRect box)
{
    std::printf("%d %d %d %d\n", box.left(), box.top(), box.right(), box.bottom());
}

TForm *builtForm(std::string_view name)
{
    const struct
    {
        std::string_view name;
        TForm *form;
    } forms[] = { { "Form1", Form1 }, { "Form2", Form2 }, { "Form3", RulesScreen() } };
    for (const auto &known : forms) {
        if (known.name == name || stored::findForm(name) == stored::findForm(known.name))
            return known.form;
    }
    return nullptr;
}

// The first and last pixel of each run of a colour along a line of an image, leaving out the runs
// that touch the image's edges (the board's frame).
std::vector<int> runsAlong(const QImage &image, bool across, int at, QRgb colour)
{
    std::vector<int> runs;
    const int length = across ? image.width() : image.height();
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool ink = i < length
            && ((across ? image.pixel(i, at) : image.pixel(at, i)) & 0xFFFFFF) == colour;
        if (ink && start < 0)
            start = i;
        if (!ink && start >= 0) {
            if (start > 0 && i < length)
                runs.insert(runs.end(), { start, i - 1 });
            start = -1;
        }
    }
    return runs;
}

// The board painted by the board screen's own handler: the size of its cells, or the first and
// last pixel of each grid line, measured on the painted image across the middle of the first row
// of cells ("columns") or down the middle of the first column ("rows").
void printBoard(std::string_view what)
{
    Form2->PaintBx1Paint(Form2->PaintBox1);
    const TSize cell = TForm2TestPeer::cellSize(*Form2);
    if (what == "cell-size") {
        std::printf("%d %d\n", cell.cx, cell.cy);
        return;
    }
    const QImage &surface = TPaintBoxTestPeer::surface(*Form2->PaintBox1);
    const QRgb lines = colorToQColor(BoardLinesColour).rgb() & 0xFFFFFF;
    const qreal ratio = surface.devicePixelRatio();
    const QPoint corner = Form2->PaintBox1->mapTo(Form2->clientArea(), QPoint(0, 0)) * ratio;
    const bool across = what == "columns";
    const int at = int((across ? cell.cy : cell.cx) / 2 * ratio);
    const char *separator = "";
    for (const int edge : runsAlong(surface, across, at, lines)) {
        std::printf("%s%d", separator, edge + (across ? corner.x() : corner.y()));
        separator = " ";
    }
    std::printf("\n");
}

// Answers one question (its words, the first the question's); returns the exit code.
int printFact(int count, char **words)
{
    const std::string_view fact = words[0];
    const std::string_view form = count > 1 ? words[1] : "";
    const std::string_view component = count > 2 ? words[2] : "";
    const struct
    {
        std::string_view name;
        int code;
    } exitCodes[] = { { "ExitNormally", ExitNormally },
        { "ExitBadCommandLine", ExitBadCommandLine }, { "ExitFromBoard", ExitFromBoard },
        { "ExitFromRules", ExitFromRules }, { "ExitNoDisplay", ExitNoDisplay } };
    const struct
    {
        std::string_view name;
        TColor colour;
    } pens[] = { { "BoardLinesColour", BoardLinesColour }, { "MarksColour", MarksColour },
        { "CheckGlyphColour", vcl::CheckGlyphColour },
        { "CrossGlyphColour", vcl::CrossGlyphColour },
        { "QuestionGlyphColour", vcl::QuestionGlyphColour } };
    if ((fact == "cell-size" && count == 1)
        || (fact == "grid" && count == 2 && (form == "columns" || form == "rows"))) {
        printBoard(count == 1 ? fact : form);
        return 0;
    }
    for (const auto &named : exitCodes) {
        if (fact == "exit-code" && count == 2 && named.name == form) {
            std::printf("%d\n", named.code);
            return 0;
        }
    }
    for (const auto &pen : pens) {
        if (fact == "colour" && count == 2 && pen.name == form) {
            std::printf("%s\n", colorToQColor(pen.colour).name().toUtf8().constData());
            return 0;
        }
    }
    if (fact == "letters" && count == 2) {
        for (const auto &[name, box] : allLetters()) {
            if (name == form) {
                printBox(box);
                return 0;
            }
        }
    }
    if (fact == "exit-code" || fact == "letters") {
        std::fprintf(
            stderr, "lettering: the program names no exit code %s\n", std::string(form).c_str());
        return 2;
    }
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
    if (fact == "client-size" && count == 2) {
        const QSize size = layoutClientSize(form);
        std::printf("%d %d\n", size.width(), size.height());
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
    const std::string_view measure = argc > 1 ? argv[1] : "";
    if ((argc == 8 && (measure == "ink" || measure == "count"))
        || (argc == 5 && measure == "pixel")) {
        const QImage shot(QString::fromLocal8Bit(argv[2]));
        const Ink ink = measure == "pixel" ? Ink([](QRgb) { return true; }) : inkOfKind(argv[7]);
        if (shot.isNull() || !ink) {
            std::fprintf(stderr, "lettering: cannot read %s, or no kind of ink %s\n", argv[2],
                measure == "pixel" ? "" : argv[7]);
            return 2;
        }
        const QPoint at(std::atoi(argv[3]), std::atoi(argv[4]));
        if (measure == "pixel") {
            if (!shot.rect().contains(at))
                return 2;
            std::printf("%06x\n", shot.pixel(at) & 0xFFFFFF);
            return 0;
        }
        const QRect region(at, QSize(std::atoi(argv[5]), std::atoi(argv[6])));
        if (measure == "count") {
            std::printf("%d\n", inkCount(shot, region, ink));
            return 0;
        }
        const QRect found = inkBox(shot, region, ink);
        if (!found.isEmpty())
            printBox(found);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    StartUp(argc, argv);
    if (argc >= 3 && std::string_view(argv[1]) == "ask") {
        int code = 0;
        for (int i = 2; i < argc && code == 0; ++i) {
            std::vector<std::string> words;
            for (const QString &word : QString::fromUtf8(argv[i]).split(' ', Qt::SkipEmptyParts))
                words.push_back(word.toStdString());
            std::vector<char *> pointers;
            for (std::string &word : words)
                pointers.push_back(word.data());
            code = pointers.empty() ? 2 : printFact(int(pointers.size()), pointers.data());
        }
        Application->DestroyForms();
        return code;
    }
    if (argc >= 2 && argc <= 5) {
        const int code = printFact(argc - 1, argv + 1);
        Application->DestroyForms();
        return code;
    }
    for (const auto &[name, box] : allLetters()) {
        std::printf("%.*s ", int(name.size()), name.data());
        printBox(box);
    }
    Application->DestroyForms();
    return 0;
}
