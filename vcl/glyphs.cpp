#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vcl {

namespace {

    constexpr int glyphSize = 18;

    void drawGlyph(QPainter &painter, Glyph glyph)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        switch (glyph) {
        case Glyph::Check: {
            QPainterPath path;
            path.moveTo(2.5, 9.5);
            path.lineTo(7, 14);
            path.lineTo(15.5, 3.5);
            painter.setPen(
                QPen(QColor(0x00, 0x80, 0x00), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawPath(path);
            break;
        }
        case Glyph::Cross:
            painter.setPen(QPen(QColor(0xC0, 0x00, 0x00), 3, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(4, 4), QPointF(14, 14));
            painter.drawLine(QPointF(14, 4), QPointF(4, 14));
            break;
        case Glyph::Question: {
            QPainterPath path;
            path.moveTo(5, 6);
            path.cubicTo(5, 1.5, 13, 1.5, 13, 6);
            path.cubicTo(13, 9, 9, 9, 9, 12);
            painter.setPen(QPen(QColor(0x00, 0x80, 0x80), 3, Qt::SolidLine, Qt::FlatCap));
            painter.drawPath(path);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x00, 0x80, 0x80));
            painter.drawRect(QRectF(7.5, 13.5, 3, 3));
            break;
        }
        }
    }

} // namespace

QIcon glyphIcon(Glyph glyph)
{
    // Drawn once per kind; the buttons share it.
    static QIcon drawn[3];
    QIcon &icon = drawn[int(glyph)];
    if (!icon.isNull())
        return icon;
    for (const int scale : { 1, 2, 3 }) {
        QPixmap pixmap(glyphSize * scale, glyphSize * scale);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.scale(scale, scale);
            drawGlyph(painter, glyph);
        }
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace vcl
