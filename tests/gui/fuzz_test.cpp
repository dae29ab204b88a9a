// Random input storms: long seeded sequences of clicks, keys and window actions on all three
// screens, with the game's invariants checked after every event. Exits are expected events: a
// sequence runs in a child process and ends there, with the exit code of the screen it was
// left from. Replay a failure with TAVROLI_FUZZ_SEED=<seed> TAVROLI_FUZZ_EVENTS=<n>, and
// TAVROLI_FUZZ_TRACE=1 to see every action.
#include "exitcodes.h"
#include "harness.h"
#include "startup.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child tells its parent, in memory they share.
struct Report
{
    long events;
    int expectedExit; // the code an exit would have now, -1 while an event must not exit
    char failure[512];
};

Report *report = nullptr;

[[noreturn]] void fail(const char *what)
{
    std::snprintf(
        report->failure, sizeof report->failure, "%s (after %ld events)", what, report->events);
    std::fflush(nullptr);
    _exit(100);
}

void checkInvariants()
{
    const Game &game = Form2->game();
    const Board &board = game.board();
    if (!game.started()) {
        // Not painted yet: untouched, or blanked by a "NEXT" that came before the first paint.
        const Mark first = board.at(Cells[0]);
        for (const Cell cell : Cells) {
            if (board.at(cell) != first || (first != Mark::None && first != Mark::Blank))
                fail("the board changed before its first paint");
        }
        if (game.MoveNumber() != (first == Mark::Blank ? 1 : 0))
            fail("MoveNumber changed before the first paint");
    } else {
        for (const Cell cell : Cells) {
            const Mark mark = board.at(cell);
            if (mark != Mark::Blank && mark != Mark::Cross && mark != Mark::Nought)
                fail("a cell holds neither a blank nor a mark");
        }
        if (game.MoveNumber() != board.count(Mark::Cross) + board.count(Mark::Nought) + 1)
            fail("MoveNumber is not 1 plus the marks placed");
        if (game.ComputerMark() == game.PlayerMark()
            || (game.ComputerMark() != Mark::Cross && game.ComputerMark() != Mark::Nought))
            fail("the sides are not the two marks");
        if (board.hasLine(game.PlayerMark()))
            fail("the person completed a line");
    }
    if (showing(Form2) && showing(Form3))
        fail("the board and the rules show together");
    if (!showing(Form1))
        fail("the title screen is gone");
}

// The screen an action is done on decides the exit code it may end the program with.
int exitCodeNow()
{
    // Form3 stays null until the rules screen is first made: null here is no screen at all.
    const TForm *modal = Application->ModalForm();
    return !modal ? ExitNormally : modal == Form2 ? ExitFromBoard : ExitFromRules;
}

class Storm
{
public:
    Storm(std::uint64_t seed, long events)
        : m_random(seed)
        , m_remaining(events)
    {
    }

    void start()
    {
        QTimer::singleShot(0, &m_context, [this] { step(); });
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    TForm *activeForm()
    {
        TForm *modal = Application->ModalForm();
        return modal ? modal : static_cast<TForm *>(Form1);
    }

    void step()
    {
        if (m_titleClosed)
            return; // the event loop is ending
        TForm *modal = Application->ModalForm();
        if ((!m_modalAtAct.empty() && m_modalAtAct.back() == modal)
            || (modal && modal->isHidden())) {
            // Inside the test tool's own event processing during an action, not inside a
            // screen's loop: the window system hands over one action after the other. Or a
            // screen asked to show reads what came before it: it takes nothing until it shows.
            QTimer::singleShot(0, &m_context, [this] { step(); });
            return;
        }
        checkInvariants();
        if (m_remaining-- <= 0) {
            std::fflush(nullptr);
            _exit(0);
        }
        ++report->events;
        QTimer::singleShot(0, &m_context, [this] { step(); }); // also from inside a modal loop
        m_modalAtAct.push_back(Application->ModalForm());
        act();
        m_modalAtAct.pop_back();
    }

    void mayExit() { report->expectedExit = exitCodeNow(); }

    // One of the actions, drawn by weight, on the screen that takes input now.
    void act();

    // An entry of a table drawn at random, each as often as its weight says.
    template <class Entry, std::size_t N> const Entry &pick(const Entry (&table)[N])
    {
        int total = 0;
        for (const Entry &entry : table)
            total += entry.weight;
        int drawn = below(total);
        size_t index = 0;
        while (drawn >= table[index].weight)
            drawn -= table[index++].weight;
        return table[index];
    }

    struct Action
    {
        int weight;
        const char *name;
        void (Storm::*run)(TForm *form);
    };
    static const Action Actions[];

    // A point anywhere on the active screen, through its window.
    QPoint anywhere(TForm *form)
    {
        const QPoint point(below(form->width()), below(form->height()));
        QTest::mouseMove(form->windowHandle(), point);
        return point;
    }

    void clickAnywhere(TForm *form)
    {
        const QPoint point = anywhere(form);
        if (form != Form2 || form->childAt(point) != Form2->PaintBox1) // a button?
            mayExit();
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    void moveAnywhere(TForm *form) { anywhere(form); }

    // On the board: a click into the cells, on their edges, or on the unreachable column and
    // rows. Elsewhere: the way to the board.
    void clickTheBoard(TForm *form)
    {
        if (form != Form2) {
            clickWidget(form == Form1 ? Form1->BitBtn1 : Form3->BitBtn1);
            return;
        }
        const int x
            = below(3) * CellWidth + (below(2) ? below(CellWidth) : below(3) * (CellWidth / 2));
        const int y = below(3) * CellHeight
            + (below(2) ? below(CellHeight) : below(3) * (CellHeight / 2)) + below(2) * 2;
        const QPoint point = inBoardWindow(QPoint(x, y));
        QTest::mouseMove(form->windowHandle(), point);
        if (Form2->childAt(point) != Form2->PaintBox1)
            mayExit();
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    // The title's buttons while another screen shows: they must do nothing.
    void clickTheTitleBehind(TForm *form)
    {
        if (form == Form1)
            return;
        TButton *buttons[] = { Form1->BitBtn1, Form1->BitBtn2, Form1->BitBtn3 };
        mayExit();
        clickWidget(buttons[below(3)]);
        QTest::keyClick(Form1->BitBtn1, Qt::Key_Escape);
    }

    void pressKey(TForm *form)
    {
        static constexpr struct
        {
            int key;
            Qt::KeyboardModifiers modifiers;
            bool mayExit;
            int weight;
        } keys[] = {
            { Qt::Key_Return, Qt::NoModifier, true, 2 },
            { Qt::Key_Escape, Qt::NoModifier, true, 1 },
            { Qt::Key_Space, Qt::NoModifier, true, 2 },
            { Qt::Key_Tab, Qt::NoModifier, false, 6 },
            { Qt::Key_Backtab, Qt::ShiftModifier, false, 6 },
            { Qt::Key_H, Qt::NoModifier, false, 3 },
            { Qt::Key_H, Qt::ShiftModifier, false, 2 },
            { Qt::Key_H, Qt::AltModifier, false, 3 },
            { Qt::Key_A, Qt::NoModifier, false, 3 },
            { Qt::Key_Z, Qt::ShiftModifier, false, 2 },
            { Qt::Key_5, Qt::NoModifier, false, 3 },
            { Qt::Key_Return, Qt::ShiftModifier, false, 2 },
            { Qt::Key_Escape, Qt::AltModifier, false, 2 },
            { Qt::Key_Escape, Qt::ControlModifier, false, 2 },
            { Qt::Key_Down, Qt::NoModifier, false, 3 },
            { Qt::Key_PageDown, Qt::NoModifier, false, 2 },
            { Qt::Key_F1, Qt::NoModifier, false, 2 },
        };
        const auto &key = pick(keys);
        if (key.mayExit)
            mayExit();
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form, Qt::Key(key.key), key.modifiers);
    }

    // Typing into whatever has the focus.
    void typeALetter(TForm *)
    {
        static const QString letters = QString::fromUtf8("абвгдеёжзийклмнопрстуфхцчшщъыьэюя ");
        QWidget *target = QApplication::focusWidget();
        if (target) {
            const QString text(letters[below(letters.size())]);
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, text, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, text, Qt::NoModifier);
        }
    }

    void changeTheWindowState(TForm *form)
    {
        switch (below(3)) {
        case 0:
            form->showMaximized();
            break;
        case 1:
            form->showNormal();
            break;
        default:
            form->showMinimized();
            form->showMaximized();
            break;
        }
    }

    // Several clicks handed over at once, as a busy window system does: on a button of the
    // active screen, then on the board.
    void handOverClicksAtOnce(TForm *form)
    {
        const std::vector<TButton *> buttons = form->buttons();
        TButton *button = buttons[below(int(buttons.size()))];
        mayExit();
        postClick(button, button->rect().center());
        if (form == Form2) {
            postClick(Form2->PaintBox1,
                QPoint(below(Form2->PaintBox1->width()), below(Form2->PaintBox1->height())));
        }
        QCoreApplication::sendPostedEvents(); // all in one go, before any loop looks
    }

    void closeTheWindow(TForm *form)
    {
        if (form == Form1) {
            mayExit();
            m_titleClosed = true;
        }
        form->close();
    }

    static void postClick(QWidget *to, QPoint at)
    {
        const QPoint global = to->mapToGlobal(at);
        QCoreApplication::postEvent(to,
            new QMouseEvent(
                QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(to,
            new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier));
        QCoreApplication::postEvent(to,
            new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                Qt::NoModifier));
    }

    QObject m_context;
    std::mt19937_64 m_random;
    long m_remaining;
    bool m_titleClosed = false;
    bool m_trace = std::getenv("TAVROLI_FUZZ_TRACE") != nullptr;
    std::vector<TForm *> m_modalAtAct;
};

const Storm::Action Storm::Actions[] = {
    { 150, "click anywhere", &Storm::clickAnywhere },
    { 50, "move the mouse", &Storm::moveAnywhere },
    { 300, "click the board", &Storm::clickTheBoard },
    { 30, "click the title behind", &Storm::clickTheTitleBehind },
    { 320, "press a key", &Storm::pressKey },
    { 70, "type a letter", &Storm::typeALetter },
    { 70, "change the window state", &Storm::changeTheWindowState },
    { 5, "clicks handed over at once", &Storm::handOverClicksAtOnce },
    { 5, "close the window", &Storm::closeTheWindow },
};

void Storm::act()
{
    report->expectedExit = -1;
    TForm *form = activeForm();
    const Action &action = pick(Actions);
    if (m_trace)
        std::fprintf(stderr, "%ld: %s on %s modal=%d focus=%s\n", report->events, action.name,
            form == Form1       ? "title"
                : form == Form2 ? "board"
                                : "rules",
            form->isShowingModal(),
            QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                        : "-");
    (this->*action.run)(form);
}

std::uint64_t environmentNumber(const char *name, std::uint64_t fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

using RandomInput = ProgramTest;

TEST_F(RandomInput, NoSequenceOfEventsBreaksTheGame)
{
    report = static_cast<Report *>(
        mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(report, MAP_FAILED);
    const long total = long(environmentNumber("TAVROLI_FUZZ_EVENTS", 100000));
    std::uint64_t seed = environmentNumber("TAVROLI_FUZZ_SEED", std::random_device {}());
    long done = 0;
    int sequences = 0;
    while (done < total) {
        *report = {};
        report->expectedExit = -1;
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child starts from the parent's fresh program: screens never shown, state zero.
            programMayExit = true;
            Storm storm(seed, total - done);
            storm.start();
            RunProgram();
        }
        int status = 0;
        waitpid(child, &status, 0);
        const std::string where = "seed " + std::to_string(seed) + ", events "
            + std::to_string(total - done) + ": replay with TAVROLI_FUZZ_SEED="
            + std::to_string(seed) + " TAVROLI_FUZZ_EVENTS=" + std::to_string(total - done);
        ASSERT_TRUE(WIFEXITED(status)) << "the program crashed; " << where;
        const int code = WEXITSTATUS(status);
        ASSERT_NE(code, 100) << report->failure << "; " << where;
        if (code != 0 || report->events < total - done) {
            ASSERT_NE(report->expectedExit, -1)
                << "exit code " << code << " from an event that cannot end the program; " << where;
            ASSERT_EQ(code, report->expectedExit) << where;
        }
        done += std::max(report->events, 1L);
        ++sequences;
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    }
    std::printf("%ld events in %d sequences\n", done, sequences);
    munmap(report, sizeof(Report));
}

} // namespace
