/*
 * Checks the path from a layout text to a form, and the Windows-1251 texts beside it. dfm::parse
 * is tested alone first, for the values it reads and for the line and message of its errors.
 * SmallForm then passes layouts to LoadLayout, where a fault ends the process, so those cases run
 * as death tests through buildForm. The last tests compare the conversion of source literals with
 * that of QString, and send the bytes of the code page there and back.
 */
#include "cp1251.h"
#include "dfm.h"
#include "forms.h"
#include "system.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

// A form of one label and one paint box, built from the layout it is given.
class SmallForm : public TForm
{
public:
    explicit SmallForm(std::string_view layout)
        : TForm(nullptr)
    {
        // These lists are what a layout may refer to by name. A listed field without a component,
        // or a handler name that is not listed, ends the program.
        LoadLayout(layout, { Field("Label1", Label1), Field("PaintBox1", PaintBox1) },
            { Handler("PaintBox1Click", this, &SmallForm::PaintBox1Click) });
    }

    TLabel *Label1 = nullptr;
    TPaintBox *PaintBox1 = nullptr;

    // The body is empty, but the signature counts: it takes just the sender, so a layout that sets
    // it as OnMouseMove is refused as the wrong kind of handler.
    void PaintBox1Click(TObject *) { }
};

void buildForm(std::string_view layout)
{
    // Has to come before the QApplication, which chooses its platform plugin as it is constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // locals declared before it and outlive it.
    int argc = 1;
    char name[] = "layout_test";
    char *argv[] = { name, nullptr };
    QApplication app(argc, argv);
    SmallForm form(layout);
}

// A pattern that matches the message word for word.
std::string literally(std::string_view message)
{
    std::string pattern;
    for (const char c : message) {
        // EXPECT_DEATH reads its message as a regular expression. Label1.Kind becomes
        // Label1\.Kind, so the dot matches only a dot; brackets and the backslash itself are
        // escaped the same way.
        if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

} // namespace

TEST(Layout, ReadsObjectsPropertiesAndValues)
{
    const char *text = "object Form1: TForm1\n"
                       "  Caption = 'It''s' + #13#10'ok'\n"
                       "  Left = -7\n"
                       "  Color = $000CDCF3\n"
                       "  Font.Style = [fsBold, fsItalic]\n"
                       "  Kind = bkOK\n"
                       "  object Memo1: TMemo\n"
                       "    Lines.Strings = (\n"
                       "      'one'\n"
                       "      ''\n"
                       "      ' three')\n"
                       "  end\n"
                       "end\n";
    const dfm::ParseResult result = dfm::parse(text);
    ASSERT_EQ(result.error, "");
    const dfm::Object &form = result.root;
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    // An ASSERT, because the lines below index into the list. std::get also checks the kind of a
    // value, since it throws when the variant holds another type.
    ASSERT_EQ(form.properties.size(), 5u);
    // Inside quotes '' stands for one quote, #13#10 adds the characters with those codes, and +
    // joins the parts.
    EXPECT_EQ(std::get<std::string>(form.properties[0].value), "It's\r\nok");
    EXPECT_EQ(std::get<std::int64_t>(form.properties[1].value), -7);
    EXPECT_EQ(std::get<std::int64_t>(form.properties[2].value), 0x0CDCF3);
    EXPECT_EQ(form.properties[3].name, "Font.Style");
    EXPECT_EQ(std::get<dfm::Set>(form.properties[3].value).items,
        (std::vector<std::string> { "fsBold", "fsItalic" }));
    // An unquoted word comes back as an Identifier, which keeps bkOK apart from the string 'bkOK'.
    EXPECT_EQ(std::get<dfm::Identifier>(form.properties[4].value).name, "bkOK");
    ASSERT_EQ(form.children.size(), 1u);
    // The empty line and the leading space of ' three' have to survive.
    EXPECT_EQ(std::get<dfm::StringList>(form.children[0].properties[0].value).items,
        (std::vector<std::string> { "one", "", " three" }));
}

TEST(Layout, ReportsWhereATextIsBrokenAndWhatItExpected)
{
    const struct
    {
        const char *text;
        int line;
        const char *error;
    } cases[] = {
        { "object A: TA\n  Caption = 'open\nend\n", 2, "unterminated string" },
        { "object A: TA\n  Left 5\nend\n", 2, "expected '='" },
        { "object A: TA\n  Left = 5\n", 3, "expected a name" },
        { "object A: TA\nend\nend\n", 3, "text after the last 'end'" },
        { "thing A: TA\nend\n", 1, "expected 'object'" },
        // Texts that stop short: the reader must not look past their end.
        { "", 1, "expected 'object'" },
        { "object A", 1, "expected ':'" },
        { "object A: TA\n  Left", 2, "expected '='" },
        { "object A: TA\n  Left = ", 2, "expected a name" },
        { "object A: TA\n  Left = -", 2, "expected a number" },
        { "object A: TA\n  Color = $", 2, "expected a number" },
        { "object A: TA\n  Caption = #", 2, "expected a number" },
        { "object A: TA\n  Caption = 'a'#", 2, "expected a number" },
        { "object A: TA\n  Caption = 'a' +", 2, "expected a string" },
        { "object A: TA\n  Caption = 'a", 2, "unterminated string" },
        { "object A: TA\n  Caption = 'a''", 2, "unterminated string" },
        { "object A: TA\n  Font.Style = [fsBold,", 2, "expected a name" },
        { "object A: TA\n  Lines.Strings = (\n    'a'", 3, "expected a string in the list" },
        { "object A: TA\n  object B", 2, "expected ':'" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // In 'a'' the last two quotes read as one quote inside the string, so the string is still
        // open where the text stops.
        const dfm::ParseResult result = dfm::parse(c.text);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.errorLine, c.line);
    }
}

// Built into a form, a layout's faults end the program with a message that names the fault.
TEST(Layout, ABadLayoutEndsTheProgramNamingWhatIsWrong)
{
    // Several of these layouts also lack PaintBox1, yet the message names the other fault: what is
    // wrong with a component or property is reported before fields left without a component.
    const struct
    {
        const char *layout;
        const char *message;
    } cases[] = {
        { "object Form1: TForm1\n  object Label1: TLabel\n    Kind = bkOK\n  end\nend\n",
            "stored layout: TLabel has no property 'Label1.Kind'" },
        { "object Form1: TForm1\n  object PaintBox1: TPaintBox\n    Caption = 'x'\n  end\nend\n",
            "stored layout: TPaintBox has no property 'PaintBox1.Caption'" },
        { "object Form1: TForm1\n  Colour = clRed\nend\n",
            "stored layout: unknown form property 'Colour'" },
        { "object Form1: TForm1\n  object Edit1: TEdit\n  end\nend\n",
            "stored layout: unknown component class 'TEdit'" },
        { "object Form1: TForm1\n  object Label1: TButton\n  end\nend\n",
            "stored layout: component of the wrong class 'Label1'" },
        // The form's PaintBox1 would stay a null pointer.
        { "object Form1: TForm1\n  object Label1: TLabel\n  end\nend\n",
            "stored layout: no component for field 'PaintBox1'" },
        { "object Form1: TForm1\n  object PaintBox1: TPaintBox\n    OnPaint = PaintBox1Paint\n"
          "  end\nend\n",
            "stored layout: no method for handler 'PaintBox1Paint'" },
        { "object Form1: TForm1\n  object PaintBox1: TPaintBox\n    OnMouseMove = PaintBox1Click\n"
          "  end\nend\n",
            "stored layout: wrong kind of handler 'OnMouseMove'" },
        { "object Form1: TForm1\n  object Label1: TLabel\n    Visible = 1\n  end\nend\n",
            "stored layout: identifier expected for 'Visible'" },
        { "object Form1: TForm1\n  Caption 'x'\nend\n", "stored layout, line 2: expected '='" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        // The statement runs in a child process, so ending the program does not end the tests, and
        // each case gets a QApplication of its own.
        EXPECT_DEATH(buildForm(c.layout), literally(c.message));
    }
}

TEST(Layout, TextsAreWindows1251)
{
    // constexpr has the literal converted while compiling, whereas toWindows1251 converts at run
    // time; the two have to agree.
    constexpr AnsiText draw = "НИЧЬЯ! Ёё";
    const std::string_view bytes = draw;
    // Ё and ё are A8 and B8, apart from the run C0 to FF that holds the other Russian letters, so
    // they need a mapping of their own.
    EXPECT_EQ(bytes, "\xCD\xC8\xD7\xDC\xDF! \xA8\xB8");
    EXPECT_EQ(fromWindows1251(bytes), QString::fromUtf8("НИЧЬЯ! Ёё"));
    EXPECT_EQ(toWindows1251(QString::fromUtf8("ТАВРОЛИ-БУШЕМА №")),
        "\xD2\xC0\xC2\xD0\xCE\xCB\xC8-\xC1\xD3\xD8\xC5\xCC\xC0 \xB9");
    // The same bytes from the source's texts as from the toolkit's, outside the letters too.
    constexpr AnsiText signs = "№ «—» €";
    EXPECT_EQ(std::string_view(signs), "\xB9 \xAB\x97\xBB \x88");
    EXPECT_EQ(toWindows1251(QString::fromUtf8("№ «—» €")), std::string_view(signs));
    constexpr AnsiText foreign = "é中";
    // One question mark for each character, not for each byte: in UTF-8 the first takes two bytes
    // and the second three.
    EXPECT_EQ(std::string_view(foreign), "??");
    EXPECT_EQ(toWindows1251(QString::fromUtf8("é中")), "??");
}

TEST(Layout, EveryByteOfTheCodePageComesBack)
{
    std::string bytes;
    // An int, because a one-byte counter could not reach 256 and the loop would not end. Byte 0 is
    // included, so the conversions must not stop at a NUL.
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != 0x98) // the one byte the code page leaves unassigned
            bytes += char(byte);
    }
    EXPECT_EQ(toWindows1251(fromWindows1251(bytes)), bytes);
}
