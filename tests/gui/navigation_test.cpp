#include "exitcodes.h"
#include "harness.h"
#include "testseams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <functional>
#include <string>

namespace {

using Navigation = ProgramTest;

// The screen a key press on the title screen opens (closed again at once), if any.
Screen opensFromTitle(const std::function<void()> &press)
{
    Screen opened = Screen::None;
    Script()
        .when(titleOnly)
        .then(press)
        .then([&] {
            TForm *modal = Application->ModalForm();
            opened = screenOf(modal);
            if (modal)
                modal->close();
        })
        .closeTitle()
        .run();
    return opened;
}

TEST_F(Navigation, StartsOnTheTitleScreenMaximizedWithFocusOnOK)
{
    Script()
        .when([] { return showing(Form1); })
        .then([] {
            EXPECT_TRUE(Form1->windowState() & Qt::WindowMaximized);
            EXPECT_EQ(QApplication::focusWidget(), Form1->BitBtn1);
            EXPECT_FALSE(showing(Form2));
            EXPECT_FALSE(showing(Form3));
            EXPECT_EQ(Form1->windowTitle(), QString::fromUtf8("ТАВРОЛИ-БУШЕМА"));
            Form1->close();
        })
        .run();
}

// The rows of the screens' state table that lead back to the title screen.
TEST_F(Navigation, ScreensOpenModallyAndComeBack)
{
    Script()
        .when(titleOnly)
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            EXPECT_EQ(Application->ModalForm(), Form2);
            EXPECT_TRUE(Form2->windowState() & Qt::WindowMaximized);
            EXPECT_EQ(QApplication::focusWidget(), Form2->BitBtn2);
            Form2->close(); // the window's close button
        })
        .when(titleOnly)
        .then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([] {
            EXPECT_EQ(screenOf(Application->ModalForm()), Screen::Rules);
            EXPECT_EQ(QApplication::focusWidget(), Form3->BitBtn1);
            clickWidget(Form3->BitBtn1);
        })
        .when(titleOnly)
        .then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([] { Form3->close(); })
        .when(titleOnly)
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] { clickWidget(Form2->Button1); })
        .closeTitle()
        .run();
    EXPECT_FALSE(showing(Form1));
}

TEST_F(Navigation, TheTitleScreenTakesNoInputWhileAnotherScreenShows)
{
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            clickWidget(Form1->BitBtn2); // would end the program
            clickWidget(Form1->BitBtn3);
            QTest::keyClick(Form1->BitBtn1, Qt::Key_Escape);
        })
        .then([] {
            EXPECT_TRUE(showing(Form2));
            EXPECT_FALSE(showing(Form3));
            Form2->close();
        })
        .then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([] { clickWidget(Form1->BitBtn1); })
        .then([] {
            EXPECT_FALSE(showing(Form2)) << "the board and the rules never show together";
            Form3->close();
        })
        .closeTitle()
        .run();
}

// The board and the rules screen belong to the title screen: the three are one program to the
// window system, minimized and restored together, the screen that shows always on top. The
// window manager's actions come through the windows, as the window system reports them.
TEST_F(Navigation, TheScreensAreOneProgramToTheWindowSystem)
{
    const auto windowManager = [](TForm *form, Qt::WindowStates states) {
        form->windowHandle()->setWindowStates(states);
    };
    const struct
    {
        const char *name;
        std::function<void()> act;
        TForm *(*front)();
    } actions[] = {
        { "minimize the board", [&] { windowManager(Form2, Qt::WindowMinimized); },
            [] { return static_cast<TForm *>(nullptr); } },
        { "restore the program", [&] { windowManager(Form1, Qt::WindowMaximized); },
            [] { return static_cast<TForm *>(Form2); } },
        { "activate the title screen", [] { Form1->activateWindow(); },
            [] { return static_cast<TForm *>(Form2); } },
    };
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([&] {
            ASSERT_EQ(Form2->windowHandle()->transientParent(), Form1->windowHandle());
            // An ordinary window, which every window manager lets minimize and maximize; owned
            // (above), so it has no task-bar entry.
            EXPECT_EQ(Form2->windowType(), Qt::Window);
            for (const auto &action : actions) {
                SCOPED_TRACE(action.name);
                action.act();
                TForm *front = action.front();
                // The program follows a minimized screen a moment later, once the window system
                // has moved the focus on.
                waitUntil(
                    [&] {
                        return Form1->isMinimized() == (front == nullptr)
                            && (!front || QApplication::activeWindow() == front);
                    },
                    action.name);
                EXPECT_EQ(Form1->isMinimized(), front == nullptr);
                EXPECT_EQ(Form2->isMinimized(), front == nullptr);
                if (front) {
                    EXPECT_EQ(QApplication::activeWindow(), front);
                }
            }
            Form2->close();
        })
        .when(titleOnly)
        .then([] {
            EXPECT_EQ(QApplication::activeWindow(), Form1);
            Form1->close();
        })
        .run();
}

struct Journey
{
    const char *name;
    std::function<void(Script &)> steps;
    int exitCode;
};

void openRules(Script &script)
{
    script.when(titleOnly).then([] { clickWidget(Form1->BitBtn3); }).when([] {
        return showing(Form3);
    });
}

// Every way out of the program, with the code it must end with.
const Journey exits[] = {
    { "title Cancel",
        [](Script &s) { s.when(titleOnly).then([] { clickWidget(Form1->BitBtn2); }); },
        ExitNormally },
    { "title closed", [](Script &s) { s.when(titleOnly).then([] { Form1->close(); }); },
        ExitNormally },
    { "title Esc", [](Script &s) { s.when(titleOnly).then([] { pressKey(Qt::Key_Escape); }); },
        ExitNormally },
    { "board exit button",
        [](Script &s) {
            openBoard(s);
            s.then([] { clickWidget(Form2->BitBtn2); });
        },
        ExitFromBoard },
    { "board Enter at first showing",
        [](Script &s) {
            openBoard(s);
            s.then([] { pressKey(Qt::Key_Return); });
        },
        ExitFromBoard },
    { "board Esc with the focus on NEXT",
        [](Script &s) {
            openBoard(s);
            s.then([] {
                Form2->Button1->setFocus();
                pressKey(Qt::Key_Escape);
            });
        },
        ExitFromBoard },
    { "rules Cancel",
        [](Script &s) {
            openRules(s);
            s.then([] { clickWidget(Form3->BitBtn2); });
        },
        ExitFromRules },
    { "rules Esc",
        [](Script &s) {
            openRules(s);
            s.then([] { pressKey(Qt::Key_Escape); });
        },
        ExitFromRules },
    { "rules Space on Cancel",
        [](Script &s) {
            openRules(s);
            s.then([] {
                pressKey(Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), Form3->BitBtn2);
                pressKey(Qt::Key_Space);
            });
        },
        ExitFromRules },
};

TEST_F(Navigation, EveryWayOutEndsWithItsExitCode)
{
    for (const Journey &journey : exits) {
        SCOPED_TRACE(journey.name);
        EXPECT_EXIT(
            {
                Script script;
                journey.steps(script);
                script.runProgram();
            },
            ::testing::ExitedWithCode(journey.exitCode), "");
    }
}

TEST_F(Navigation, KeysOnTheTitleScreen)
{
    const struct
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        Screen opens;
    } cases[] = {
        { "Enter", Qt::Key_Return, Qt::NoModifier, Screen::Board },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, Screen::Board },
        { "H", Qt::Key_H, Qt::ShiftModifier, Screen::Rules },
        { "h", Qt::Key_H, Qt::NoModifier, Screen::Rules },
        { "Alt+H", Qt::Key_H, Qt::AltModifier, Screen::Rules },
        { "Space", Qt::Key_Space, Qt::NoModifier, Screen::Board },
        { "Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, Screen::None },
        { "Ctrl+Esc", Qt::Key_Escape, Qt::ControlModifier, Screen::None },
        { "Alt+Esc", Qt::Key_Escape, Qt::AltModifier, Screen::None },
        { "X", Qt::Key_X, Qt::NoModifier, Screen::None },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(opensFromTitle([&] { pressKey(c.key, c.modifiers); }), c.opens);
    }
}

// The access key is the key that carries H, whatever layout is active: a Russian layout types
// "р" with it. Keys are told by their X key codes (43 is H, 34 the key right of P), which the
// offscreen platform hands on as the test gives them: read as X's once the test says they are,
// and until then nobody's. The plain build reads no key codes: there an access key is only the
// letter a key types, none of them here.
TEST_F(Navigation, TheHelpKeyWorksInAnyKeyboardLayout)
{
    const struct
    {
        const char *name;
        int key;
        const char *text;
        quint32 keyCode;
        Qt::KeyboardModifiers modifiers;
        bool opensRules;
    } cases[] = {
        { "р on the H key", 0x0420, "р", 43, Qt::NoModifier, true },
        { "Р on the H key", 0x0420, "Р", 43, Qt::ShiftModifier, true },
        { "Alt with the H key", 0x0420, "", 43, Qt::AltModifier, true },
        { "х on the key right of P", 0x0425, "х", 34, Qt::NoModifier, false },
        { "р from nowhere", 0x0420, "р", 0, Qt::NoModifier, false },
    };
    struct CodesAreNobodys
    {
        ~CodesAreNobodys() { vcl::setOffscreenKeyCodesAreX(false); }
    } afterwards;
    for (const bool codesAreX : { false, true }) {
        vcl::setOffscreenKeyCodesAreX(codesAreX);
        for (const auto &c : cases) {
            SCOPED_TRACE(
                std::string(c.name) + (codesAreX ? ", X's key codes" : ", nobody's codes"));
            const Screen opened = opensFromTitle([&] {
                QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.keyCode, 0, 0,
                    QString::fromUtf8(c.text));
                QApplication::sendEvent(QApplication::focusWidget(), &press);
            });
            const bool opens = c.opensRules && codesAreX && TAVROLI_READS_KEY_CODES;
            EXPECT_EQ(opened, opens ? Screen::Rules : Screen::None);
        }
    }
}

TEST_F(Navigation, TabMovesThroughTheButtonsInTabOrder)
{
    std::vector<QWidget *> visited;
    Script()
        .when(titleOnly)
        .then([&] {
            visited.push_back(QApplication::focusWidget());
            for (int i = 0; i < 3; ++i) {
                pressKey(Qt::Key_Tab);
                visited.push_back(QApplication::focusWidget());
            }
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            visited.push_back(QApplication::focusWidget());
            Form1->close();
        })
        .run();
    const std::vector<QWidget *> expected
        = { Form1->BitBtn1, Form1->BitBtn2, Form1->BitBtn3, Form1->BitBtn1, Form1->BitBtn3 };
    EXPECT_EQ(visited, expected);
}

TEST_F(Navigation, TheRulesTextKeepsEnterEscAndWhatWasTyped)
{
    const QString typed = QString::fromUtf8("Привет");
    Script()
        .then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([&] {
            const QStringList lines = Form3->Memo1->toPlainText().split(u'\n');
            ASSERT_EQ(lines.size(), 49);
            EXPECT_EQ(lines[0], QString(29, u' ') + QString::fromUtf8("ТАВРОЛИ-БУШЕМА"));
            EXPECT_TRUE(
                lines[2].startsWith(QString(5, u' ')) && !lines[2].startsWith(QString(6, u' ')));
            EXPECT_EQ(lines[5], QStringLiteral(" "));

            pressKey(Qt::Key_Tab);
            pressKey(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), Form3->Memo1);
            typeText(typed);
            pressKey(Qt::Key_Return); // a new line
            pressKey(Qt::Key_Escape); // kept by the text: nothing happens
            EXPECT_TRUE(showing(Form3));
            EXPECT_EQ(Form3->Memo1->toPlainText().split(u'\n').size(), 50);
            pressKey(Qt::Key_Tab); // on to "OK"
            EXPECT_EQ(QApplication::focusWidget(), Form3->BitBtn1);
            pressKey(Qt::Key_Return);
        })
        .when(titleOnly)
        .then([] { clickWidget(Form1->BitBtn3); })
        .when([] { return showing(Form3); })
        .then([&] {
            EXPECT_EQ(QApplication::focusWidget(), Form3->BitBtn1) << "focus as it was left";
            EXPECT_TRUE(Form3->Memo1->toPlainText().contains(typed));
            pressKey(Qt::Key_Return);
        })
        .closeTitle()
        .run();
}

TEST_F(Navigation, FocusComesBackToTheControlLastUsed)
{
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] { clickWidget(Form2->Button1); }) // "NEXT" with the mouse
        .when(titleOnly)
        .then([] {
            EXPECT_EQ(QApplication::focusWidget(), Form1->BitBtn1);
            pressKey(Qt::Key_Return);
        })
        .when(boardReady)
        .then([] {
            EXPECT_EQ(QApplication::focusWidget(), Form2->Button1);
            pressKey(Qt::Key_Return); // clicks "NEXT", not the exit button
        })
        .closeTitle()
        .run();
}

// Input that the window system hands over in one batch, read before the program has done what
// the first of it asked for: a key posted here arrives as one typed ahead would.
void typeAhead(QWidget *to, int key)
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// A click that comes in the same batch: a screen reader's action, or a click read together.
void clickAhead(TButton *button)
{
    QMetaObject::invokeMethod(
        button, [button] { button->click(); }, Qt::QueuedConnection);
}

// The next game's board: after "NEXT" the person has the crosses.
bool nextGameReady()
{
    return boardReady() && Form2->game().PlayerMark() == Mark::Cross;
}

// Counts the times a screen is shown.
class ShowCount : public QObject
{
public:
    explicit ShowCount(QWidget *screen) { screen->installEventFilter(this); }
    int shows = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

TEST_F(Navigation, KeysTypedAheadReachTheScreenTheyOpen)
{
    ShowCount rulesShows(RulesScreen());
    Script()
        .when(titleOnly)
        .then([] {
            typeAhead(Form1->BitBtn1, Qt::Key_Return);
            typeAhead(Form1->BitBtn1, Qt::Key_6); // the middle row's right cell
        })
        .when([] { return boardReady() && boardText()[5] == char(Mark::Nought); },
            "the digit typed with Enter played its cell")
        .then([] {
            EXPECT_EQ(boardText().find(char(Mark::Nought)), 5U) << boardText();
            Form2->close();
        })
        .when(titleOnly)
        .then([] {
            // The rules screen opened and left by its OK, typed with the key that opened it.
            typeAhead(Form1->BitBtn1, Qt::Key_H);
            typeAhead(Form1->BitBtn1, Qt::Key_Return);
        })
        .when([&] { return rulesShows.shows == 1 && titleOnly(); },
            "the rules screen shown and left by the Enter typed ahead")
        .then([] { Form1->close(); })
        .run();
}

// The rules screen is made when it first opens, not at start-up: a key typed along with the one
// that opens it reaches it all the same, and every later showing shows the same screen.
TEST_F(Navigation, TheRulesScreenIsMadeWhenItFirstOpens)
{
    EXPECT_EQ(Form3, nullptr) << "made at start-up";
    const TForm3 *made = nullptr;
    Script()
        .when(titleOnly)
        .then([] {
            typeAhead(Form1->BitBtn1, Qt::Key_H);
            typeAhead(Form1->BitBtn1, Qt::Key_Return);
        })
        .when([] { return Form3 && titleOnly(); },
            "the rules screen made, then left by the Enter typed ahead")
        .then([&] {
            made = Form3;
            clickWidget(Form1->BitBtn3);
        })
        .when([] { return showing(Form3); })
        .then([&] {
            EXPECT_EQ(Form3, made);
            Form3->close();
        })
        .closeTitle()
        .run();
}

TEST_F(Navigation, EnterTypedAsNextIsClickedOpensTheNextBoard)
{
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            clickAhead(Form2->Button1); // "NEXT"
            typeAhead(Form2->Button1, Qt::Key_Return);
        })
        .when(nextGameReady, "the next game's board")
        .then([] { clickWidget(Form2->Button1); })
        .closeTitle()
        .run();
}

// The buttons' actions, as a screen reader presses them, obey the screen that shows as clicks do.
TEST_F(Navigation, ButtonActionsObeyTheScreenThatShows)
{
    ShowCount boardShows(Form2);
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            // OK on the blocked title screen: the board stays, its game untouched.
            Form1->BitBtn1->click();
            EXPECT_EQ(Application->ModalForm(), Form2);
            EXPECT_EQ(boardText(), "    X    ");
            // "NEXT" pressed twice at once closes the board once.
            clickAhead(Form2->Button1);
            clickAhead(Form2->Button1);
        })
        .when(titleOnly)
        .then([] {}) // a turn of the event loop for the second "NEXT"
        .then([&] {
            EXPECT_TRUE(titleOnly());
            EXPECT_EQ(boardShows.shows, 1);
            clickWidget(Form1->BitBtn1);
        })
        .when(boardReady)
        .then([] {
            // "NEXT" and then OK at once: the board closes and shows again, once.
            clickAhead(Form2->Button1);
            clickAhead(Form1->BitBtn1);
        })
        .when([&] { return boardShows.shows == 3 && boardReady(); }, "the board shown again")
        .then([&] {
            clickWidget(Form2->Button1); // one "NEXT" closes it
        })
        .closeTitle()
        .run();
}

} // namespace
