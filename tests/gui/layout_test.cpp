#include "harness.h"

#include <QFontInfo>

namespace {

using Layout = ProgramTest;

struct Placed
{
    const char *name;
    std::function<QWidget *()> widget;
    QRect box; // in the client area of its screen
};

// Every component of the three screens, as the layouts place them.
const std::vector<Placed> &components()
{
    static const std::vector<Placed> table = {
        { "Form1.Label1", [] { return Form1->Label1; }, { 10, 42, 631, 137 } },
        { "Form1.Label2", [] { return Form1->Label2; }, { 211, 349, 159, 19 } },
        { "Form1.Label4", [] { return Form1->Label4; }, { 254, 400, 88, 13 } },
        { "Form1.Label5", [] { return Form1->Label5; }, { 49, 191, 480, 137 } },
        { "Form1.BitBtn1", [] { return Form1->BitBtn1; }, { 544, 187, 63, 22 } },
        { "Form1.BitBtn2", [] { return Form1->BitBtn2; }, { 544, 252, 81, 22 } },
        { "Form1.BitBtn3", [] { return Form1->BitBtn3; }, { 544, 317, 63, 22 } },
        { "Form2.PaintBox1", [] { return Form2->PaintBox1; }, { -7, -13, 664, 482 } },
        { "Form2.Label1", [] { return Form2->Label1; }, { 137, 238, 94, 36 } },
        { "Form2.BitBtn2", [] { return Form2->BitBtn2; }, { 570, 31, 63, 22 } },
        { "Form2.Button1", [] { return Form2->Button1; }, { 572, 72, 66, 26 } },
        { "Form3.Memo1", [] { return Form3->Memo1; }, { 0, 0, 561, 553 } },
        { "Form3.BitBtn1", [] { return Form3->BitBtn1; }, { 570, 24, 63, 22 } },
        { "Form3.BitBtn2", [] { return Form3->BitBtn2; }, { 570, 63, 63, 22 } },
    };
    return table;
}

QRect boxInClientArea(QWidget *widget)
{
    const TForm *form = TForm::formOf(widget);
    return { widget->mapTo(form->clientArea(), QPoint(0, 0)), widget->size() };
}

TEST_F(Layout, EveryComponentStandsWhereTheLayoutPutsIt)
{
    EXPECT_EQ(Form1->designedClientSize(), QSize(800, 553));
    EXPECT_EQ(Form2->designedClientSize(), QSize(398, 339));
    EXPECT_EQ(Form3->designedClientSize(), QSize(800, 553));
    const auto checkAll = [](const char *when) {
        for (const Placed &c : components())
            EXPECT_EQ(boxInClientArea(c.widget()), c.box) << c.name << ", " << when;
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
            Form3->showNormal();
        })
        .then([&] {
            checkAll("rules restored");
            clickWidget(Form3->BitBtn1);
        })
        .when([] { return !showing(Form3); })
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([&] {
            checkAll("board shown");
            Form2->showNormal();
        })
        .then([&] {
            checkAll("board restored");
            Form2->close();
        })
        .when([] { return !showing(Form2); })
        .then([] { Form1->close(); })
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
        { "rules text", [] { return Form3->Memo1; }, "Liberation Serif", 19, false, false },
        { "rules' buttons", [] { return Form3->BitBtn2; }, "Liberation Sans", 10, true, false },
    };
    for (const Lettering &c : table) {
        const QFont font = c.widget()->font();
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), c.family) << c.name;
        EXPECT_EQ(info.pixelSize(), c.pixelSize) << c.name;
        EXPECT_EQ(info.bold(), c.bold) << c.name;
        EXPECT_EQ(info.italic(), c.italic) << c.name;
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'Ж')) << c.name << " lacks Cyrillic";
    }
}

} // namespace
