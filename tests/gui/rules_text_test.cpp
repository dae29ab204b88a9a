#include "harness.h"

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using RulesText = ProgramTest;

// Opens the rules screen and puts the focus into the text, at its end.
Script &intoTheText(Script &script)
{
    return script.then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([] {
            pressKey(Qt::Key_Tab);
            pressKey(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), Form3->Memo1);
            pressKey(Qt::Key_End, Qt::ControlModifier);
        });
}

// Letters the stand-in fonts lack come from the system's fallback for their script, as real
// glyphs, never as the empty boxes of a font's missing glyph.
TEST_F(RulesText, TypedScriptsTheFontsLackAreDrawnByTheFallback)
{
    const struct
    {
        const char *text;
        const char *family; // the font that draws it
    } table[] = {
        { "Բարեւ", "DejaVu Serif" }, // Armenian
        { "Привет", "Liberation Serif" },
    };
    Script script;
    intoTheText(script).then([&] {
        for (const auto &c : table) {
            SCOPED_TRACE(c.text);
            const QString typed = QString::fromUtf8(c.text);
            typeText(typed);
            ASSERT_TRUE(Form3->Memo1->document()->lastBlock().text().endsWith(typed));
            // The letters as the text draws them: in its font, each from the first font of the
            // fallback chain that has it.
            QTextLayout line(typed, Form3->Memo1->document()->defaultFont());
            line.beginLayout();
            line.createLine();
            line.endLayout();
            const QList<QGlyphRun> runs = line.glyphRuns();
            ASSERT_EQ(runs.size(), 1) << "drawn in one font";
            EXPECT_EQ(runs[0].rawFont().familyName().toStdString(), c.family);
            ASSERT_EQ(runs[0].glyphIndexes().size(), typed.size());
            for (const quint32 glyph : runs[0].glyphIndexes())
                EXPECT_NE(glyph, 0u) << "a missing glyph's box";
        }
    });
    script.then([] {
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Return); // "OK"
    });
    script.closeTitle().run();
}

// Letters that neither the stand-ins nor the fallback hold are drawn with the system's fonts that
// hold them, reached from the program's own font set as they are typed: real glyphs, never a
// missing glyph's box, and ink where they stand in the text box, not an empty gap.
TEST_F(RulesText, TypedScriptsTheFontSetLacksAreDrawnWithTheSystemsFonts)
{
    const char *const table[] = {
        "日本語のルール", // Japanese: kanji and hiragana
        "กติกาของเกม", // Thai
    };
    Script script;
    intoTheText(script).then([&] {
        TMemo *memo = Form3->Memo1;
        const QColor background = memo->palette().color(QPalette::Base);
        for (const char *text : table) {
            SCOPED_TRACE(text);
            const QString typed = QString::fromUtf8(text);
            pressKey(Qt::Key_Return); // a line of its own, so that nothing wraps
            const QRect start = memo->cursorRect();
            typeText(typed);
            ASSERT_TRUE(memo->document()->lastBlock().text().endsWith(typed));
            QTextLayout line(typed, memo->document()->defaultFont());
            line.beginLayout();
            line.createLine();
            line.endLayout();
            int glyphs = 0;
            for (const QGlyphRun &run : line.glyphRuns()) {
                for (const quint32 glyph : run.glyphIndexes())
                    EXPECT_NE(glyph, 0u)
                        << "a missing glyph's box in " << run.rawFont().familyName().toStdString();
                glyphs += int(run.glyphIndexes().size());
            }
            EXPECT_GE(glyphs, 1);
            // From right of the caret's place before typing to left of its place after.
            const QRect end = memo->cursorRect();
            ASSERT_EQ(end.top(), start.top()) << "the letters on one line";
            const QRect letters(
                start.right() + 2, start.top(), end.left() - start.right() - 3, start.height());
            ASSERT_GT(letters.width(), typed.size()) << "the letters take room";
            const QImage shown = memo->viewport()->grab(letters).toImage();
            int ink = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    ink += shown.pixelColor(x, y) != background;
            }
            EXPECT_GT(ink, 10 * typed.size()) << "too little ink where the letters are";
        }
    });
    script.then([] {
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Return); // "OK"
    });
    script.closeTitle().run();
}

// The text is laid out when the rules screen first shows; leaving and coming back keeps what was
// typed, where the caret was and how far the text was scrolled.
TEST_F(RulesText, KeepsItsScrollPositionBetweenShowings)
{
    int scrolled = 0;
    QString text;
    Script script;
    intoTheText(script).then([&] {
        typeText(QStringLiteral("end"));
        waitUntil([] { return Form3->Memo1->verticalScrollBar()->value() > 0; },
            "the text scrolled to the caret");
        scrolled = Form3->Memo1->verticalScrollBar()->value();
        EXPECT_GT(scrolled, 0) << "the caret at the end scrolls the text";
        text = Form3->Memo1->toPlainText();
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Return); // "OK"
    });
    script.when([] { return !showing(Form3); })
        .then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([&] {
            EXPECT_EQ(Form3->Memo1->verticalScrollBar()->value(), scrolled);
            EXPECT_EQ(Form3->Memo1->toPlainText(), text);
            EXPECT_EQ(Form3->Memo1->textCursor().position(), text.size());
            pressKey(Qt::Key_Return);
        })
        .closeTitle()
        .run();
}

} // namespace
