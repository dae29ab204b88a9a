/*
 * Draws three standard button glyphs as vector strokes and hands them out as shared icons. An icon
 * carries an engine that knows its glyph; when Qt asks the engine for a size and mode, it looks in
 * its own map and draws only on a miss. Drawing happens in a fixed square of GlyphSize units,
 * which the painter's scale stretches to the pixels requested.
 */
#include "glyphs.h"

#include "check.h"
#include "graphics.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <tuple>

namespace vcl {

namespace {

    // Coordinates are in GlyphSize units, so the caller scales the painter first. Pen, brush and
    // render hint are left changed: pass a painter used for nothing else.
    void drawGlyph(QPainter &painter, Glyph glyph)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        switch (glyph) {
        case Glyph::Check: {
            QPainterPath path;
            path.moveTo(2.5, 9.5);
            path.lineTo(7, 14);
            path.lineTo(15.5, 3.5);
            painter.setPen(QPen(
                colorToQColor(CheckGlyphColour), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawPath(path);
            break;
        }
        case Glyph::Cross:
            painter.setPen(QPen(colorToQColor(CrossGlyphColour), 3, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(4, 4), QPointF(14, 14));
            painter.drawLine(QPointF(14, 4), QPointF(4, 14));
            break;
        case Glyph::Question: {
            QPainterPath path;
            path.moveTo(5, 6);
            path.cubicTo(5, 1.5, 13, 1.5, 13, 6);
            path.cubicTo(13, 9, 9, 9, 9, 12);
            painter.setPen(QPen(colorToQColor(QuestionGlyphColour), 3, Qt::SolidLine, Qt::FlatCap));
            painter.drawPath(path);
            // Without a pen the dot stays exactly 3 by 3, centred on x = 9 under the stem, which
            // ends flat at y = 12, 1.5 units above it.
            painter.setPen(Qt::NoPen);
            painter.setBrush(colorToQColor(QuestionGlyphColour));
            painter.drawRect(QRectF(7.5, 13.5, 3, 3));
            break;
        }
        }
    }

    // Draws a glyph at the size it is asked for, in device pixels, the first time that size is
    // asked for: sharp at any pixel density, and nothing drawn at start-up for densities the
    // screens do not have.
    class GlyphEngine : public QIconEngine
    {
    public:
        explicit GlyphEngine(Glyph glyph)
            : m_glyph(glyph)
        {
        }

        QIconEngine *clone() const override { return new GlyphEngine(m_glyph); }

        void paint(
            QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
        {
            painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
        }

        QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
        {
            // A size and mode not seen before gets a null pixmap here, which marks it as still to
            // be drawn; the reference then fills the map entry in place.
            QPixmap &drawn = m_drawn[{ size.width(), size.height(), mode }];
            if (drawn.isNull()) {
                QPixmap pixmap(size);
                pixmap.fill(Qt::transparent);
                {
                    // The inner block ends this painter before the pixmap is read by the style or
                    // copied into the map. At 36 by 36 pixels the scale is 2, so a 3-unit stroke
                    // comes out 6 pixels wide.
                    QPainter painter(&pixmap);
                    painter.scale(
                        qreal(size.width()) / GlyphSize, qreal(size.height()) / GlyphSize);
                    drawGlyph(painter, m_glyph);
                }
                if (mode != QIcon::Normal) {
                    QStyleOption option;
                    option.palette = QApplication::palette();
                    pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
                }
                drawn = pixmap;
            }
            return drawn;
        }

    private:
        Glyph m_glyph;
        // The on/off state is left out of the key because the drawing ignores it.
        std::map<std::tuple<int, int, QIcon::Mode>, QPixmap> m_drawn;
    };

} // namespace

QIcon glyphIcon(Glyph glyph)
{
    // One per kind; the buttons share it.
    static QIcon icons[GlyphCount];
    checkInvariant(int(glyph) >= 0 && int(glyph) < GlyphCount, "a glyph is one of Glyph");
    QIcon &icon = icons[int(glyph)];
    // The icon takes ownership of the engine and is no longer null, so each kind gets its engine
    // once.
    if (icon.isNull())
        icon = QIcon(new GlyphEngine(glyph));
    return icon;
}

} // namespace vcl
