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
#include "application.h"
#include "cp1251.h"
#include "startup.h"
#include "unit1.h"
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
    if (kind == "not-yellow")
        return [](QRgb pixel) { return (pixel & 0xFFFFFF) != 0xF3DC0C; };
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
    image.fill(QColor(0xF3, 0xDC, 0x0C));
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.drawText(QRect(QPoint(0, 0), box.size()), Qt::AlignHCenter | Qt::AlignTop, text);
    painter.end();

    QRect found = inkBox(image, image.rect(), ink);
    found.translate(box.topLeft() * ratio);
    std::printf("%s %d %d %d %d\n", name, found.left(), found.top(), found.right(), found.bottom());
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
    const Ink notYellow = inkOfKind("not-yellow");
    print("title1", Form1->Label1, Form1->Label1->text(), { 10, 42, 631, 137 }, notYellow);
    print("title2", Form1->Label5, Form1->Label5->text(), { 49, 191, 480, 137 }, notYellow);
    print("credit1", Form1->Label2, Form1->Label2->text(), { 211, 349, 159, 19 }, notYellow);
    print("credit2", Form1->Label4, Form1->Label4->text(), { 254, 400, 88, 13 }, notYellow);
    const struct
    {
        const char *name;
        std::string_view message;
    } results[] = { { "won", PlayerWon }, { "lost", ComputerWon }, { "draw", Draw } };
    for (const auto &result : results) {
        print(result.name, Form2->Label1, vcl::fromWindows1251(result.message), { 137, 238, 0, 0 },
            inkOfKind("reddish"));
    }
    Application->DestroyForms();
    return 0;
}
