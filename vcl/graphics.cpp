/*
 * Converts the class library's colours and rectangles to Qt's and draws a canvas's lines and
 * ellipses. A drawing call paints on the image that target returns, if any, then reports the
 * touched area through onChanged even when there was no image. LineTo starts from the point that
 * MoveTo or the previous LineTo left.
 */
#include "graphics.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

QColor colorToQColor(TColor color)
{
    if (color == clWindowText)
        return QApplication::palette().color(QPalette::WindowText);
    // Red is the lowest byte: 0x0000FF becomes QColor(255, 0, 0).
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QRect rectToQRect(const TRect &rect)
{
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

std::optional<TColor> colorNamed(std::string_view name)
{
    for (const TColorName &known : ColorNames) {
        if (known.name == name)
            return known.color;
    }
    return std::nullopt;
}

namespace {

// GDI draws geometric pens with round ends and joins, and does not smooth edges.
void preparePainter(QPainter &painter, const TPen &pen, const QRect &clip)
{
    QPen qpen(colorToQColor(pen.Color), std::max(pen.Width, 1), Qt::SolidLine, Qt::RoundCap,
        Qt::RoundJoin);
    painter.setPen(qpen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!clip.isEmpty())
        painter.setClipRect(clip);
}

} // namespace

void TCanvas::MoveTo(int X, int Y)
{
    m_penPos = QPoint(X, Y);
}

void TCanvas::LineTo(int X, int Y)
{
    const QPoint to(X, Y);
    if (QImage *image = target ? target() : nullptr) {
        QPainter painter(image);
        preparePainter(painter, Pen, m_clip);
        painter.drawLine(m_penPos, to);
    }
    // Half the pen's width and a pixel to spare: a width of 5 widens the area by 3.
    const int reach = Pen.Width / 2 + 1;
    changed(QRect(m_penPos, to).normalized().adjusted(-reach, -reach, reach, reach));
    m_penPos = to;
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    const QRect box = QRect(QPoint(X1, Y1), QPoint(X2, Y2)).normalized();
    if (QImage *image = target ? target() : nullptr) {
        QPainter painter(image);
        preparePainter(painter, Pen, m_clip);
        painter.setBrush(colorToQColor(Brush.Color));
        // The box counts both corner points, so X from 0 to 10 is 11 wide; less one, 10.
        painter.drawEllipse(QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1));
    }
    const int reach = Pen.Width / 2 + 1;
    changed(box.adjusted(-reach, -reach, reach, reach));
}

void TCanvas::changed(const QRect &area)
{
    // An empty clip means no limit; intersecting with it would report nothing.
    if (onChanged)
        onChanged(m_clip.isEmpty() ? area : area.intersected(m_clip));
}
