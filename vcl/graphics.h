// The drawing canvas: a pen, a brush, a pen position and the few GDI-style operations the
// program draws with. It draws onto a retained image owned by its paint box.
#pragma once

#include "system.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string_view>

QColor colorToQColor(TColor color);
QRect rectToQRect(const TRect &rect);
// The colour a stored layout names by identifier ("clRed"), if it is one the layer knows.
std::optional<TColor> colorNamed(std::string_view name);

struct TPen
{
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush
{
    TColor Color = clWhite;
};

class TCanvas
{
public:
    TPen Pen;
    TBrush Brush;

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    // Inscribed in the rectangle; right and bottom are outside it, as in GDI.
    void Ellipse(int X1, int Y1, int X2, int Y2);

    // Used by the paint box: the image drawn on, the area a paint may touch (empty: all),
    // and where freshly drawn pixels must be shown.
    std::function<QImage *()> target;
    void setClip(const QRect &clip) { m_clip = clip; }
    std::function<void(const QRect &)> onChanged;

private:
    void changed(const QRect &area);

    QRect m_clip;
    QPoint m_penPos;
};
