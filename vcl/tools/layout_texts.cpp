// Build-time tool: the texts that the stored layouts show, written as C++ for lupdate, which reads
// no layouts: one QT_TRANSLATE_NOOP3 each, with the form's class as context and the component's
// name to tell equal texts apart, as the layouts' loader looks them up. A comment above each tells
// the translator the box the text must fit.
//   layout_texts OUTPUT.cpp LAYOUT...
#include "cp1251.h"
#include "dfm.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

QString literal(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled first, or those put before quotes would be doubled too. A line break
    // becomes \n, closes the literal and opens another on the next line; the compiler and lupdate
    // join the adjacent pieces into one text.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""))
        .replace(QLatin1Char('\n'), QLatin1String("\\n\"\n    \""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Gives "90 x 25" for a Width of 90 and a Height of 25. A property that is absent, or not stored
// as an integer, leaves its side blank. The result goes only into the translator's comment.
QString boxOf(const vcl::dfm::Object &component)
{
    QString width, height;
    for (const vcl::dfm::Property &property : component.properties) {
        if (const auto *number = std::get_if<std::int64_t>(&property.value)) {
            if (property.name == "Width")
                width = QString::number(*number);
            if (property.name == "Height")
                height = QString::number(*number);
        }
    }
    return width + QStringLiteral(" x ") + height;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: layout_texts OUTPUT.cpp LAYOUT...\n");
        return 2;
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "layout_texts: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Made at build time by layout_texts, for lupdate only: the layouts' texts.\n"
           "#include <QtGlobal>\n";
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "layout_texts: cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        const vcl::dfm::ParseResult layout
            = vcl::dfm::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
        // One layout that does not parse ends the run with a failing status, so a build step sees
        // it instead of going on with some texts left out.
        if (!layout.error.empty()) {
            std::fprintf(stderr, "layout_texts: %s, line %d: %s\n", argv[i], layout.errorLine,
                layout.error.c_str());
            return 1;
        }
        for (const vcl::dfm::ShownText &shown : vcl::dfm::shownTexts(layout.root)) {
            // Only the root's direct children are searched, and the result is used at once, so
            // each text that shownTexts() gives must name one of them.
            const auto component
                = std::find_if(layout.root.children.begin(), layout.root.children.end(),
                    [&](const vcl::dfm::Object &child) { return child.name == shown.component; });
            // lupdate passes on a comment that starts with "//:" to the translator of the entry
            // after it, so the two must stay together. The constant's name joins the form's name
            // and the component's: Form1 and Label2 give Form1Label2. It is an array because
            // QT_TRANSLATE_NOOP3 expands to a braced pair, the text and its disambiguation. The
            // context is the form's class name, not its own name, and must match what the lookup
            // passes at run time.
            out << "\n//: " << QString::fromStdString(layout.root.name) << '.'
                << QString::fromStdString(shown.component) << ", "
                << QString::fromStdString(component->className) << " of " << boxOf(*component)
                << " pixels: "
                << (component->className == "TMemo"
                           ? "lines broken by hand, none wider than the box, as here"
                           : "the text must fit it")
                << "\nconst char *const " << QString::fromStdString(layout.root.name)
                << QString::fromStdString(shown.component) << "[] = QT_TRANSLATE_NOOP3(\""
                << QString::fromStdString(layout.root.className) << "\",\n    "
                << literal(vcl::fromWindows1251(shown.text)) << ",\n    \""
                << QString::fromStdString(shown.component) << "\");\n";
        }
    }
    return 0;
}
