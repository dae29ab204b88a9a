// Build-time tool: turns square PNG pictures into a C++ table of IconPicture, the pixels as the
// toolkit keeps them, so that the program shows them without decoding anything at start-up.
//   icon_pictures OUTPUT.cpp SYMBOL PICTURE.png...
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    // Three arguments are the least that work: the output, the symbol and one picture, with
    // argv[0] making four.
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_pictures OUTPUT.cpp SYMBOL PICTURE.png...\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "icon_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    const QString symbol = QString::fromLocal8Bit(argv[2]);
    QTextStream out(&file);
    out << "// Made at build time by icon_pictures.\n#include \"application.h\"\n\n#include "
           "<cstdint>\n\nnamespace {\n";
    QStringList table;
    for (int i = 3; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i]))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A picture that cannot be read stays null through the conversion, so this one test
        // catches unreadable and oblong pictures alike.
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pictures: %s is no square picture\n", argv[i]);
            return 1;
        }
        const int size = image.width();
        // The array is named by its side alone, so the pictures given in one run must all differ
        // in size.
        out << "const std::uint32_t picture" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            // Qt::hex stays set on the stream: without Qt::dec after each pixel, the array of a
            // later 32-pixel picture would be named picture20, while the table refers to
            // picture32.
            for (int x = 0; x < size; ++x)
                out << ((x % 8) ? " " : "\n    ") << "0x" << Qt::hex << row[x] << Qt::dec << "u,";
        }
        out << "\n};\n";
        table << QString("{ %1, picture%1 }").arg(size);
    }
    // A const at namespace scope is otherwise private to its file; extern lets the rest of the
    // program link to the symbol.
    out << "const vcl::IconPicture pictures[] = { " << table.join(", ") << " };\n"
        << "} // namespace\n\n"
        << "extern const std::span<const vcl::IconPicture> " << symbol << "(pictures);\n";
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
