/*
 * Checks how the three screens look rather than how a game plays: where components stand, which
 * fonts they end up with, how a button's glyph and caption line up, and whether the rules text
 * fits its box. Expected boxes come from the stored layouts, the measured ones from live widgets.
 * Tables pair names with small functions that fetch the widget, so form pointers are read only as
 * a check runs. Tests that need a screen on display walk the program through Script steps; the
 * others inspect the forms directly.
 */
#include "glyphs.h"
#include "harness.h"
#include "stored_layout.h"
#include "test_peers.h"

#include <QFontInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <limits>

namespace {

using Layout = ProgramTest;

struct Placed
{
    const char *form;
    const char *name;
    // Called afresh for each check: the table outlives a test, while forms can be destroyed, so a
    // stored pointer could dangle.
    std::function<QWidget *()> widget;
};

// Every component of the three screens.
const std::vector<Placed> &components()
{
    // Built once, on the first call. The rules rows go through RulesScreen() because Form3 is null
    // until that screen is first made.
    static const std::vector<Placed> table = {
        { "Form1", "Label1", [] { return Form1->Label1; } },
        { "Form1", "Label2", [] { return Form1->Label2; } },
        { "Form1", "Label4", [] { return Form1->Label4; } },
        { "Form1", "Label5", [] { return Form1->Label5; } },
        { "Form1", "BitBtn1", [] { return Form1->BitBtn1; } },
        { "Form1", "BitBtn2", [] { return Form1->BitBtn2; } },
        { "Form1", "BitBtn3", [] { return Form1->BitBtn3; } },
        { "Form2", "PaintBox1", [] { return Form2->PaintBox1; } },
        { "Form2", "Label1", [] { return Form2->Label1; } },
        { "Form2", "BitBtn2", [] { return Form2->BitBtn2; } },
        { "Form2", "Button1", [] { return Form2->Button1; } },
        { "Form3", "Memo1", [] { return RulesScreen()->Memo1; } },
        { "Form3", "BitBtn1", [] { return RulesScreen()->BitBtn1; } },
        { "Form3", "BitBtn2", [] { return RulesScreen()->BitBtn2; } },
    };
    return table;
}

QRect boxInClientArea(QWidget *widget)
{
    const TForm *form = TForm::formOf(widget);
    // The position is mapped up to the client area, not read relative to the direct parent: a
    // widget at (10, 5) in a container at (100, 40) gives (110, 45). The client area must be an
    // ancestor of the widget.
    return { widget->mapTo(form->clientArea(), QPoint(0, 0)), widget->size() };
}

TEST_F(Layout, EveryComponentStandsWhereTheLayoutPutsIt)
{
    EXPECT_EQ(TFormTestPeer::designedClientSize(*Form1), layoutClientSize("unit1.dfm"));
    EXPECT_EQ(TFormTestPeer::designedClientSize(*Form2), layoutClientSize("unitv2.dfm"));
    EXPECT_EQ(TFormTestPeer::designedClientSize(*RulesScreen()), layoutClientSize("unit3.dfm"));
    // Every component the layouts hold is in the table: none is left unchecked.
    size_t stored = 0;
    // An empty name selects the form itself, whose children are counted. The table's 14 rows must
    // equal the sum, so a component added to a layout without a row here fails the test.
    for (const char *form : { "Form1", "Form2", "Form3" })
        stored += stored::component(form, {}).children.size();
    EXPECT_EQ(components().size(), stored);
    const auto checkAll = [](const char *when) {
        for (const Placed &c : components()) {
            // EXPECT, not ASSERT, so one run lists every misplaced component along with the stage
            // at which it moved.
            EXPECT_EQ(boxInClientArea(c.widget()), layoutBox(c.form, c.name))
                << c.form << "." << c.name << ", " << when;
        }
    };
    checkAll("created");
    // Shown maximized, then restored, nothing moves or grows.
    Script()
        .then([&] {
            checkAll("title shown");
            clickWidget(Form1->BitBtn3);
        })
        .when([] { return showing(Form3); })
        .then([&] {
            checkAll("rules shown");
            // The check waits for the next step, so that the resize has been handled before boxes
            // are measured.
            Form3->showNormal();
        })
        .then([&] {
            checkAll("rules restored");
            // Leaves by OK: the rules screen's other button, Cancel, would end the program.
            clickWidget(Form3->BitBtn1);
        })
        .when([] { return !showing(Form3); })
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([&] {
            checkAll("board shown");
            Form2->showNormal();
        })
        .then([&] { checkAll("board restored"); })
        .closeBoardAndTitle()
        .run();
}

struct Lettering
{
    const char *name;
    std::function<QWidget *()> widget;
    const char *family;
    int pixelSize;
    bool bold;
    bool italic;
};

// The families the layouts name are not on this system; stand-ins with Cyrillic take their place.
TEST_F(Layout, FontsAreTheStandInsWithCyrillic)
{
    const Lettering table[] = {
        { "title", [] { return Form1->Label1; }, "Lato Black", 97, true, false },
        { "title, second line", [] { return Form1->Label5; }, "Lato Black", 97, true, false },
        { "title's buttons", [] { return Form1->BitBtn1; }, "Lato Black", 11, true, false },
        { "green credit line", [] { return Form1->Label2; }, "Liberation Sans", 16, false, true },
        { "blue credit line", [] { return Form1->Label4; }, "Liberation Serif", 11, true, false },
        { "result", [] { return Form2->Label1; }, "Liberation Serif", 32, true, false },
        { "board's buttons", [] { return Form2->Button1; }, "Liberation Sans", 10, true, false },
        { "rules text", [] { return RulesScreen()->Memo1; }, "Liberation Serif", 19, false, false },
        { "rules' buttons", [] { return RulesScreen()->BitBtn2; }, "Liberation Sans", 10, true,
            false },
    };
    for (const Lettering &c : table) {
        const QFont font = c.widget()->font();
        // QFontInfo describes the font actually matched, while QFont would only repeat what was
        // requested.
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), c.family) << c.name;
        EXPECT_EQ(info.pixelSize(), c.pixelSize) << c.name;
        EXPECT_EQ(info.bold(), c.bold) << c.name;
        EXPECT_EQ(info.italic(), c.italic) << c.name;
        // Asks this very font for the letter; text drawn on screen could hide a gap by borrowing
        // from a fallback font.
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'Ж')) << c.name << " lacks Cyrillic";
    }
}

struct Span
{
    // The ends start inverted so that the first column sets both: column 12 turns the span into 12
    // to 12, which no longer counts as empty.
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    bool empty() const { return left > right; }
};

// A bitmap button shows its glyph a few pixels left of its caption, the two centred together.
TEST_F(Layout, BitmapButtonsCentreGlyphAndCaptionTogether)
{
    const struct
    {
        const char *name;
        std::function<TBitBtn *()> button;
        TColor glyph;
    } table[] = {
        { "title OK", [] { return Form1->BitBtn1; }, vcl::CheckGlyphColour },
        { "title Cancel", [] { return Form1->BitBtn2; }, vcl::CrossGlyphColour },
        { "title Help", [] { return Form1->BitBtn3; }, vcl::QuestionGlyphColour },
        { "board Cancel", [] { return Form2->BitBtn2; }, vcl::CrossGlyphColour },
        { "rules OK", [] { return RulesScreen()->BitBtn1; }, vcl::CheckGlyphColour },
        { "rules Cancel", [] { return RulesScreen()->BitBtn2; }, vcl::CrossGlyphColour },
    };
    constexpr int size = vcl::GlyphSize;
    constexpr int gap = vcl::GlyphSpacing;
    for (const auto &c : table) {
        TBitBtn *button = c.button();
        const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Columns are compared with widget coordinates below, which needs one image pixel per
        // widget pixel.
        ASSERT_EQ(image.size(), button->size()) << c.name;
        // The alpha byte is masked off here and in the comparison, leaving only red, green and
        // blue to match.
        const QRgb glyphColour = colorToQColor(c.glyph).rgb() & 0xFFFFFF;
        Span glyph, caption;
        // Columns inside the bevel and the focus frame; the caption's letters are near black.
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 5; x < image.width() - 5; ++x) {
                const QRgb pixel = image.pixel(x, y);
                Span *span = nullptr;
                // Tested before the darkness check, so a dark glyph colour is never taken for the
                // caption.
                if ((pixel & 0xFFFFFF) == glyphColour)
                    span = &glyph;
                else if (qRed(pixel) < 0x60 && qGreen(pixel) < 0x60 && qBlue(pixel) < 0x60)
                    span = &caption;
                if (span) {
                    span->left = std::min(span->left, x);
                    span->right = std::max(span->right, x);
                }
            }
        }
        ASSERT_FALSE(glyph.empty()) << c.name << ": no glyph";
        ASSERT_FALSE(caption.empty()) << c.name << ": no caption";
        // The ampersand marks the access key and is not drawn, so it must not add to the width.
        const int advance
            = button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&')));
        // With a size of 18, a gap of 4 and an advance of 20, a button 75 wide gives (75 - 42) / 2
        // = 16: the glyph's box spans columns 16 to 33 and the caption starts at 38.
        const int left = (button->width() - (size + gap + advance)) / 2;
        SCOPED_TRACE(c.name);
        EXPECT_GE(glyph.left, left);
        EXPECT_LE(glyph.right, left + size - 1);
        // The letters begin the gap right of the glyph's box, give or take their side bearings.
        EXPECT_GE(caption.left, left + size + gap);
        EXPECT_LE(caption.left, left + size + gap + 1);
        // The last letter may end up to two columns short of its advance: 55 to 57 in the example
        // above.
        EXPECT_GE(caption.right, left + size + gap + advance - 3);
        EXPECT_LE(caption.right, left + size + gap + advance - 1);
    }
}

using Forms = ProgramTest;

TEST_F(Forms, DestroyedTheyLeaveNoDanglingVariable)
{
    // Makes the rules screen first; otherwise Form3 would be null anyway and its check would prove
    // nothing.
    RulesScreen();
    Application->DestroyForms();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form3, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

} // namespace

// The rules box has no scroll bars: what a newcomer needs first stands within it as it shows.
TEST_F(Layout, TheRulesShowHowToPlayTheKeysAndTheWaysOutWithoutScrolling)
{
    Script()
        .then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([] {
            TMemo *memo = Form3->Memo1;
            const QStringList lines = memo->Lines();
            for (const char *heading : { "Как играть.", "Клавиши.", "Как выйти." }) {
                SCOPED_TRACE(heading);
                // The list search matches whole lines, hence the trailing wildcard; escaping keeps
                // the heading's full stop literal.
                const qsizetype first = lines.indexOf(QRegularExpression(
                    u" +"_qs + QRegularExpression::escape(QString::fromUtf8(heading)) + u".*"_qs));
                // Also catches a missing heading, for which the index is -1. A failure returns
                // from this step's function only.
                ASSERT_GE(first, 6) << "among the program's own lines";
                qsizetype last = first;
                // Runs to the end of the paragraph: a heading at 10 with a blank line at 14 gives
                // 13. The size test covers text that ends without a blank line.
                while (last + 1 < lines.size() && !lines[last + 1].trimmed().isEmpty())
                    ++last;
                // The list index doubles as the block number, so each entry of Lines() must be one
                // text block.
                QTextCursor end(memo->document()->findBlockByNumber(int(last)));
                // A wrapped line takes several rows; its end lies on the lowest.
                end.movePosition(QTextCursor::EndOfBlock);
                // The cursor's rectangle is relative to the viewport, so this holds for the scroll
                // position the screen opens with.
                EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height());
            }
            const QString text = memo->toPlainText();
            // These words are sought in the whole text, not just the visible part.
            for (const char *word : { "Enter", "Esc", "Tab", "Alt", "Cancel", "NEXT" })
                EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
        })
        .then([] { Form3->close(); })
        .closeTitle()
        .run();
}
