// The program in another language, as the locale asks (ctest runs it once a language, with LANG
// set): every text the screens show or speak has its translation, reaches the screen and the
// screen reader letter for letter, with a glyph for each letter, and fits where its Russian one
// stands.
#include "harness.h"
#include "stored_layout.h"
#include "translation.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <ostream>
#include <set>

// Texts in a failure's message as they read, not as their UTF-16 code units.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The translation the program is expected to speak under the test's locale ("fr", "pt_BR"), as
// ctest names it beside the locale.
std::string language()
{
    return qEnvironmentVariable("TAVROLI_TEST_TRANSLATION").toStdString();
}

// The translation file of the language, read on its own: what the program should show.
const QTranslator &expected()
{
    static QTranslator translator;
    static const bool loaded = [] {
        return translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/")
            + QStringLiteral(TAVROLI_TRANSLATIONS) + QStringLiteral("/tavroli-bushema_")
            + QString::fromStdString(language()) + QStringLiteral(".qm"));
    }();
    EXPECT_TRUE(loaded) << "no translation file for LANG=" << qgetenv("LANG").constData();
    return translator;
}

QString translated(const char *context, const char *source, const char *disambiguation = nullptr)
{
    return expected().translate(context, source, disambiguation);
}

class Languages : public ProgramTest
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(language().empty())
            << "no TAVROLI_TEST_TRANSLATION for LANG=" << qgetenv("LANG").constData();
        ProgramTest::SetUp();
    }
};

// The characters of the text that the font, with the font set's fallback, draws with no glyph.
QString missingGlyphs(const QFont &font, const QString &text)
{
    QString missing;
    std::set<char32_t> seen;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c) || !seen.insert(c).second)
            continue;
        const QString letter = QString::fromUcs4(&c, 1);
        QTextLayout layout(letter, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool drawn = false;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes())
                drawn = drawn || glyph != 0;
        }
        if (!drawn)
            missing += letter;
    }
    return missing;
}

std::string where(const TLabel *label)
{
    const char *form = Form1->isAncestorOf(label) ? "Form1"
        : Form2->isAncestorOf(label)              ? "Form2"
                                                  : "Form3";
    return language() + ": " + form + "." + label->objectName().toStdString() + " \""
        + label->text().toStdString() + "\"";
}

// Every text the screens show or the screen reader hears has its translation in the file.
TEST_F(Languages, EveryTextIsTranslated)
{
    struct Text
    {
        std::string context, source, component;
    };
    std::vector<Text> texts;
    for (const char *form : { "Form1", "Form2", "Form3" }) {
        const vcl::dfm::Object &root = stored::component(form, {});
        for (const vcl::dfm::ShownText &shown : vcl::dfm::shownTexts(root))
            texts.push_back({ root.className, vcl::fromWindows1251(shown.text).toStdString(),
                shown.component });
    }
    for (const char *source : { "ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!", "ИЗВИНИТЕ, Я ВЫИГРАЛА!", "НИЧЬЯ!",
             "Игровое поле", "Строка %1, столбец %2: %3", "Компьютер: %1, строка %2, столбец %3",
             "Ваш знак: %1, ваш ход", "Ваш знак: %1", "крестик", "нолик", "пусто" })
        texts.push_back({ "TForm2", source, {} });
    EXPECT_GE(texts.size(), 14u);
    for (const Text &text : texts) {
        EXPECT_FALSE(translated(text.context.c_str(), text.source.c_str(),
            text.component.empty() ? nullptr : text.component.c_str())
                         .isEmpty())
            << language() << " has no translation of " << text.context << " " << text.component
            << " \"" << text.source.substr(0, 60) << "\"";
    }
}

// The title's lines: translated where the layout has a translatable text, every letter drawn,
// each inside its box and every box inside the screen's designed client area.
TEST_F(Languages, EveryLabelLiesInsideItsScreen)
{
    const struct
    {
        TForm *form;
        std::string_view name;
    } screens[] = { { Form1, "Form1" }, { Form2, "Form2" }, { RulesScreen(), "Form3" } };
    for (const auto &screen : screens) {
        const QRect client(QPoint(), layoutClientSize(screen.name));
        for (TLabel *label : screen.form->findChildren<TLabel *>()) {
            if (label == Form2->Label1)
                continue; // the result message, drawn over the board: below
            SCOPED_TRACE(where(label));
            EXPECT_EQ(missingGlyphs(label->font(), label->text()), QString()) << "no glyph";
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
                << "wider than its box";
            EXPECT_TRUE(client.contains(label->geometry())) << "outside the client area";
        }
    }
    for (TLabel *label : { Form1->Label2, Form1->Label4 }) {
        SCOPED_TRACE(where(label));
        EXPECT_EQ(label->text(),
            translated("TForm1",
                layoutText("Form1", label->objectName().toStdString()).toUtf8().constData(),
                label->objectName().toUtf8().constData()));
    }
}

// The game's name is a name: the title's lines and the windows' captions stay as they are.
TEST_F(Languages, TheNameStays)
{
    EXPECT_EQ(Form1->Label1->text(), layoutText("Form1", "Label1"));
    EXPECT_EQ(Form1->Label5->text(), layoutText("Form1", "Label5"));
    for (TForm *form : std::initializer_list<TForm *> { Form1, Form2, RulesScreen() })
        EXPECT_EQ(form->windowTitle(), layoutText("Form1", ""));
}

// Each message shows as the translation writes it, every letter drawn, and lies on the board: no
// wider than the widest Russian one, which the board holds from the label's corner.
TEST_F(Languages, ResultMessagesLieOnTheBoard)
{
    TLabel *label = Form2->Label1;
    const QFontMetrics metrics(label->font());
    const QRect board = Form2->PaintBox1->geometry();
    const int widest = metrics.horizontalAdvance(vcl::fromWindows1251(PersonWonMessage));
    const struct
    {
        std::string_view russian;
        AnsiString shown;
    } messages[] = {
        { PersonWonMessage, vcl::tr(PersonWonMessage) },
        { ComputerWonMessage, vcl::tr(ComputerWonMessage) },
        { DrawMessage, vcl::tr(DrawMessage) },
    };
    for (const auto &message : messages) {
        label->SetCaption(message.shown);
        SCOPED_TRACE(where(label));
        EXPECT_EQ(label->text(),
            translated("TForm2", vcl::fromWindows1251(message.russian).toUtf8().constData()));
        EXPECT_EQ(label->Caption(), message.shown);
        EXPECT_EQ(missingGlyphs(label->font(), label->text()), QString()) << "no glyph";
        EXPECT_LE(metrics.horizontalAdvance(label->text()), widest)
            << "wider than the widest Russian message";
        EXPECT_TRUE(board.contains(label->geometry())) << "off the board";
    }
}

// The screen reader hears the board and its cells in the language, letter for letter.
TEST_F(Languages, TheScreenReaderHearsTheLanguage)
{
    onBoard([] {
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Form2->PaintBox1);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->text(QAccessible::Name), translated("TForm2", "Игровое поле"));
        QAccessibleTableInterface *table = board->tableInterface();
        ASSERT_NE(table, nullptr);
        const QString cell = translated("TForm2", "Строка %1, столбец %2: %3");
        EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name),
            cell.arg(2).arg(2).arg(translated("TForm2", "крестик")));
        EXPECT_EQ(table->cellAt(0, 2)->text(QAccessible::Name),
            cell.arg(1).arg(3).arg(translated("TForm2", "пусто")));
    });
}

// The paragraphs of the rules: the lines that open with an indent.
int paragraphs(const QString &rules)
{
    int count = 0;
    for (const QString &line : rules.split(QLatin1Char('\n')))
        count += line.startsWith(QLatin1String("     ")) && !line.trimmed().isEmpty() ? 1 : 0;
    return count;
}

// The rules are broken into lines by hand, as the Russian ones are: in the shown text box no line
// wraps, every letter is drawn, and every paragraph of the Russian, the keys' among them, has its
// own.
TEST_F(Languages, TheRulesLinesFitTheTextBox)
{
    QStringList lines;
    for (const std::string &line : std::get<vcl::dfm::StringList>(
             stored::value(stored::component("Form3", "Memo1"), "Lines.Strings"))
                                       .items)
        lines << vcl::fromWindows1251(line);
    const QString russian = lines.join(QLatin1Char('\n'));
    Script script;
    script.then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([&] {
            const QString text = Form3->Memo1->toPlainText();
            EXPECT_EQ(text, translated("TForm3", russian.toUtf8().constData(), "Memo1"));
            EXPECT_EQ(paragraphs(text), paragraphs(russian)) << language() << ": the paragraphs";
            EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0), lines.first()) << "the name";
            EXPECT_EQ(missingGlyphs(Form3->Memo1->font(), text), QString())
                << language() << ": no glyph in the rules";
            for (QTextBlock block = Form3->Memo1->document()->begin(); block.isValid();
                 block = block.next()) {
                EXPECT_LE(block.layout()->lineCount(), 1)
                    << language() << ": a line of the rules wraps: \"" << block.text().toStdString()
                    << "\"";
            }
        })
        .then([] { Form3->close(); })
        .closeTitle()
        .run();
}

} // namespace
