// How the desktop shows the program: the windows' icon, and the desktop entry they belong to.
#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string>
#include <vector>

void TApplication::SetIcon(std::string_view xpm, std::span<const vcl::IconPicture> larger)
{
    // The picture's quoted rows, handed to the built-in XPM reader directly: reading it as a
    // file would load every image format plugin to find one that knows XPM.
    std::vector<std::string> rows;
    for (size_t open = xpm.find('"'); open != std::string_view::npos;
         open = xpm.find('"', open + 1)) {
        const size_t close = xpm.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        rows.emplace_back(xpm.substr(open + 1, close - open - 1));
        open = close;
    }
    std::vector<const char *> lines;
    for (const std::string &row : rows)
        lines.push_back(row.c_str());
    QIcon icon(QPixmap::fromImage(QImage(lines.data())));
    for (const vcl::IconPicture &picture : larger) {
        // Read where they lie, already in the pixmaps' own format: nothing to decode or convert.
        const QImage image(reinterpret_cast<const uchar *>(picture.pixels), picture.size,
            picture.size, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

void TApplication::SetDesktopEntry(std::string_view id)
{
    const QString name = QString::fromUtf8(id.data(), qsizetype(id.size()));
    QGuiApplication::setDesktopFileName(name);
    // Qt's X11 plugin takes the class from the application name; the instance stays the name
    // the program was started by.
    QCoreApplication::setApplicationName(name);
}
