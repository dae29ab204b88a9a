// The program in English, as the locale asks (the test runs under LANG=en_US.UTF-8): the texts
// are the translation's, and each fits where its Russian one stands.
#include "cp1251.h"
#include "harness.h"
#include "stored_layout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The locale of an English desktop, set before the program starts and whatever the locale the
// test is run in.
const bool englishLocale = [] {
    qputenv("LANG", "en_US.UTF-8");
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        qunsetenv(name);
    return true;
}();

using English = ProgramTest;

QString stored(std::string_view form, std::string_view component, std::string_view property)
{
    return vcl::fromWindows1251(
        std::get<std::string>(stored::value(stored::component(form, component), property)));
}

TEST_F(English, TheTitleScreensLinesFitTheirBoxes)
{
    for (TLabel *label : { Form1->Label2, Form1->Label4 }) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_NE(label->text(), stored("Form1", label->objectName().toStdString(), "Caption"));
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    }
}

// The game's name is a name: the title's lines and the windows' captions stay as they are.
TEST_F(English, TheNameStays)
{
    EXPECT_EQ(Form1->Label1->text(), stored("Form1", "Label1", "Caption"));
    EXPECT_EQ(Form1->Label5->text(), stored("Form1", "Label5", "Caption"));
    for (TForm *form : std::initializer_list<TForm *> { Form1, Form2, RulesScreen() })
        EXPECT_EQ(form->windowTitle(), stored("Form1", "", "Caption"));
}

// Each message is no wider than its Russian one, so it lies on the board where that one does.
TEST_F(English, ResultMessagesAreNoWiderThanTheRussian)
{
    const QFontMetrics metrics(Form2->Label1->font());
    for (const std::string_view russian : { std::string_view(PersonWonMessage),
             std::string_view(ComputerWonMessage), std::string_view(DrawMessage) }) {
        const QString source = vcl::fromWindows1251(russian);
        SCOPED_TRACE(source.toStdString());
        const QString english = vcl::fromWindows1251(russian == std::string_view(PersonWonMessage)
                ? vcl::tr(PersonWonMessage)
                : russian == std::string_view(ComputerWonMessage) ? vcl::tr(ComputerWonMessage)
                                                                  : vcl::tr(DrawMessage));
        EXPECT_NE(english, source);
        EXPECT_LE(metrics.horizontalAdvance(english), metrics.horizontalAdvance(source));
    }
}

// The rules are broken into lines by hand, as the Russian ones are: in the shown text box no line
// wraps, and the keys have their paragraph.
TEST_F(English, TheRulesLinesFitTheTextBox)
{
    QStringList russian;
    for (const std::string &line : std::get<vcl::dfm::StringList>(
             stored::value(stored::component("Form3", "Memo1"), "Lines.Strings"))
                                       .items)
        russian << vcl::fromWindows1251(line);
    Script script;
    script.then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([&] {
            const QString text = Form3->Memo1->toPlainText();
            EXPECT_NE(text, russian.join(QLatin1Char('\n')));
            EXPECT_TRUE(text.contains(QLatin1String("Keys.")));
            EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0), russian.first()) << "the name";
            for (QTextBlock block = Form3->Memo1->document()->begin(); block.isValid();
                 block = block.next()) {
                SCOPED_TRACE(block.text().toStdString());
                EXPECT_LE(block.layout()->lineCount(), 1);
            }
        })
        .then([] { Form3->close(); })
        .closeTitle()
        .run();
}

} // namespace
