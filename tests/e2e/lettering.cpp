// Prints where the letters of each label must land on screen, one line per label:
//   NAME LEFT TOP RIGHT BOTTOM
// in pixels of the screen's client area. Each label's text is drawn in its font into the box the
// layout gives it (centred, at the top; a label sized to its text takes its text's width), on
// the yellow background, and the box around its ink is measured the way the end-to-end checks
// measure a screenshot, in device pixels: every pixel that is not yellow, or for the result
// message, which lies over the board, every reddish pixel.
#include "application.h"
#include "cp1251.h"
#include "startup.h"
#include "unit1.h"
#include "unitv2.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

bool reddish(QRgb pixel)
{
    return qRed(pixel) > 0xC0 && qGreen(pixel) < 0x80 && qBlue(pixel) < 0x60;
}

bool notYellow(QRgb pixel)
{
    return (pixel & 0xFFFFFF) != 0xF3DC0C;
}

void print(const char *name, TLabel *label, const QString &text, QRect box, bool (*ink)(QRgb))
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

    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ink(image.pixel(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    found.translate(box.topLeft() * ratio);
    std::printf("%s %d %d %d %d\n", name, found.left(), found.top(), found.right(), found.bottom());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    StartUp(argc, argv);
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
            reddish);
    }
    Application->DestroyForms();
    return 0;
}
