/*
 * Starts the program's screens inside the test process and plays the user's part in them from a
 * timer. A test queues conditions and actions in a Script; running it enters the event loop, where
 * each poll tries the front step and arms the next poll, so steps go on inside modal loops too.
 * The screens must have been created first, since the helpers reach them through the globals
 * Form1, Form2 and Form3. Failures are reported through GoogleTest, but in a death test's child a
 * reporter, an alarm and an exit handler turn them into exit codes.
 */
#include "harness.h"

#include "startup.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest-spi.h>
#include <unistd.h>

namespace {
int argc = 1;
char programName[] = "tavroli-bushema-tests";
char *argv[] = { programName, nullptr };

// Set by the first guardDeathTestChild() and never cleared, so SetUp repeats the guard only in a
// child.
bool deathTestChild = false;

// A failure in a death test's child would otherwise be lost: the child runs on to its exit code,
// or waits in a modal loop that nothing ends. (GoogleTest forwards no events to listeners in a
// death test's child, so this takes the results where they are reported.)
::testing::TestPartResultArray ignoredResults;
class EndChildOnFailure : public ::testing::ScopedFakeTestPartResultReporter
{
public:
    EndChildOnFailure()
        : ScopedFakeTestPartResultReporter(INTERCEPT_ALL_THREADS, &ignoredResults)
    {
    }

    // Passes and skips are dropped. _exit runs no exit handlers and flushes no stdio buffers,
    // hence the explicit flush of every stream before it.
    void ReportTestPartResult(const ::testing::TestPartResult &result) override
    {
        if (!result.failed())
            return;
        std::fprintf(stderr, "%s:%d: Failure\n%s\n",
            result.file_name() ? result.file_name() : "(unknown file)", result.line_number(),
            result.message());
        std::fflush(nullptr);
        _exit(ExitAssertionFailed);
    }
};

// Runs as a signal handler, so it keeps to write and _exit, which are async-signal-safe; stdio is
// not. The length leaves out the terminating null.
void endChildOnAlarm(int)
{
    static const char message[] = "the death test's child ran out of time\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(ExitTimedOut);
}

// The script a death test's child runs: when the program ends, every step must have run.
const Script *programScript = nullptr;

// Runs from exit(), where _exit replaces the program's own code with ExitAssertionFailed. The
// script may be a local of the test: exit() unwinds no stack, so it still exists here.
void failOnStepsLeftAtExit()
{
    if (!programScript)
        return;
    const std::string pending = programScript->pending();
    if (pending.empty())
        return;
    std::fprintf(stderr, "%s: the program ended before it\n", pending.c_str());
    std::fflush(nullptr);
    _exit(ExitAssertionFailed);
}

std::string location(const SourceLocation &where)
{
    // With no slash in the path, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the
    // whole name.
    const std::string_view file = where.file_name();
    return std::string(file.substr(file.find_last_of('/') + 1)) + ":"
        + std::to_string(where.line_number());
}

std::string seconds(int milliseconds)
{
    return std::to_string(milliseconds / 1000) + " s";
}

// One turn of the event loop: what is posted is delivered, then what is waiting is processed.
void turnEventLoop()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
} // namespace

int BoardPaints = 0;

int timeLimitMs()
{
    // Read once per process, so later changes to the variable have no effect. "60" gives 60000; an
    // unset, non-numeric, zero or negative value gives 20000.
    static const int limit = [] {
        const char *value = std::getenv("TAVROLI_TEST_TIMEOUT");
        const int given = value ? std::atoi(value) : 0;
        return (given > 0 ? given : 20) * 1000;
    }();
    return limit;
}

bool inDeathTestChild()
{
    return deathTestChild;
}

void guardDeathTestChild()
{
    if (!deathTestChild) {
        deathTestChild = true;
        // Never deleted, because the destructor would put the previous reporter back.
        static EndChildOnFailure *const reporter = new EndChildOnFailure; // for the child's life
        Q_UNUSED(reporter);
        std::signal(SIGALRM, endChildOnAlarm);
        // Three times a step's limit, 60 s by default, so that a stuck step can first fail under
        // its own name. Later calls do not restart the alarm.
        alarm(unsigned(3 * timeLimitMs() / 1000));
    }
    // The program ends with code 0 on these; a child ended by one must not pass for that.
    for (const int signal : { SIGTERM, SIGHUP, SIGINT })
        std::signal(signal, SIG_DFL);
}

void ProgramTest::SetUp()
{
    BoardPaints = 0;
    StartUp(argc, argv);
    if (inDeathTestChild())
        guardDeathTestChild();
    // The handler is copied before it is replaced, as the new one calls it. This has to follow
    // StartUp, which creates the form.
    TNotifyEvent paint = Form2->PaintBox1->OnPaint;
    Form2->PaintBox1->OnPaint = [paint](TObject *sender) {
        ++BoardPaints;
        paint(sender);
    };
}

void ProgramTest::TearDown()
{
    Application->DestroyForms();
}

// Holds the condition until the next then() takes it. A second call before that fails the test,
// and the later condition replaces the earlier one.
Script &Script::when(Condition condition, std::string what, SourceLocation where)
{
    if (m_nextCondition)
        ADD_FAILURE() << "two conditions with no step between them: " << location(m_nextWhere)
                      << " and " << location(where);
    m_nextCondition = std::move(condition);
    m_nextAwaited = what.empty() ? "the condition of " + location(where) : std::move(what);
    m_nextWhere = where;
    return *this;
}

Script &Script::then(std::function<void()> action, SourceLocation where)
{
    m_steps.push_back({ ++m_added, where, std::move(m_nextCondition), std::move(m_nextAwaited),
        std::move(action) });
    // A moved-from std::function is left in an unspecified state; cleared, it reads as "no
    // condition" for the next step.
    m_nextCondition = nullptr;
    m_nextAwaited.clear();
    return *this;
}

std::string Script::name(const Step &step)
{
    return "step " + std::to_string(step.number) + " (" + location(step.where) + ")";
}

// Empty means nothing is left, which is what callers test. The count includes the step named: with
// steps 2 to 4 queued it names step 2 and says 3 left. A trailing when() also counts as
// unfinished.
std::string Script::pending() const
{
    if (!m_steps.empty())
        return name(m_steps.front()) + " never ran, " + std::to_string(m_steps.size())
            + " step(s) left";
    if (m_nextCondition)
        return "the condition of " + location(m_nextWhere) + " has no step after it";
    return {};
}

void Script::schedule()
{
    QTimer::singleShot(1, &m_context, [this] { poll(); });
}

// Arms no further poll. The queue and the open condition are cleared so that failOnStepsLeft does
// not report the same trouble again. Modal screens are told to end first, and the title closes
// from a later timer turn.
void Script::giveUp(const std::string &why)
{
    ADD_FAILURE() << why;
    // Never stuck: leave every screen so the loops end.
    m_steps.clear();
    m_nextCondition = nullptr;
    for (TForm *form : { static_cast<TForm *>(Form2), static_cast<TForm *>(Form3) }) {
        if (form && form->isShowingModal())
            form->ModalResult = mrCancel;
    }
    QTimer::singleShot(1, [] { Form1->close(); });
}

void Script::poll()
{
    // The timer that led here has fired and the next is not armed yet, so this turn cannot enter
    // poll() again.
    turnEventLoop();
    if (m_steps.empty()) {
        // The last step ends the program or closes the title screen; nothing else ends the loop.
        if (m_waiting.elapsed() > timeLimitMs()) {
            giveUp("the program went on for " + seconds(timeLimitMs()) + " after the last step, "
                + m_lastRun + ", instead of ending");
            return;
        }
        schedule();
        return;
    }
    // Example: a click on the title screen starts with no modal form, so null is pushed. While the
    // click turns the event loop, ModalForm() is still null and the next step waits; once the
    // board is modal the two differ, and the next step runs inside the board's loop.
    if (!m_running.empty() && m_running.back() == Application->ModalForm()) {
        schedule(); // inside a step's own turn of the event loop: the step is not done yet
        return;
    }
    Step &next = m_steps.front();
    if (next.ready && !next.ready()) {
        if (m_waiting.elapsed() > timeLimitMs()) {
            giveUp(name(next) + " waited " + seconds(timeLimitMs()) + " for " + next.awaited
                + ", which never held");
            return;
        }
        schedule();
        return;
    }
    // Action and name are taken out before pop_front() destroys the step that next refers to.
    const std::function<void()> action = std::move(next.action);
    m_lastRun = name(next);
    m_steps.pop_front();
    const int taken = ++m_taken;
    m_waiting.restart();
    schedule(); // before the action, which may open a modal screen and not return for a while
    m_running.push_back(Application->ModalForm());
    action();
    m_running.pop_back();
    // Steps run inside this action have moved m_taken on and restarted the clock themselves. If
    // step 1 opens a screen in which steps 2 and 3 run, m_taken is 3 against 1 here, and step 4's
    // wait keeps its earlier start.
    if (m_taken == taken)
        m_waiting.restart(); // the action's own time is not the next step's wait
}

Script &Script::closeTitle(SourceLocation where)
{
    return when(titleOnly, "the title screen alone", where).then([] { Form1->close(); }, where);
}

Script &Script::closeBoardAndTitle(SourceLocation where)
{
    return then([] { Form2->close(); }, where).closeTitle(where);
}

void Script::failOnStepsLeft(const char *when)
{
    const std::string left = pending();
    if (!left.empty())
        ADD_FAILURE() << left << ": " << when;
}

void Script::run()
{
    m_waiting.start();
    schedule();
    Application->Run();
    failOnStepsLeft("the title screen closed before it");
}

void Script::runProgram()
{
    // A static, so the handler is registered once per process however many scripts run; it reads
    // whichever script was set last.
    static const bool checked = std::atexit(failOnStepsLeftAtExit) == 0;
    EXPECT_TRUE(checked) << "the steps left at the program's end cannot be checked";
    programScript = this;
    m_waiting.start();
    schedule();
    RunProgram();
}

bool titleOnly()
{
    return showing(Form1) && !showing(Form2) && !showing(Form3)
        && Application->ModalForm() == nullptr;
}

// Ends on an open condition: boardReady guards the step the caller adds next, and a script with
// none after it fails as unfinished.
void openBoard(Script &script)
{
    script.when(titleOnly, "the title screen alone")
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady, "the board shown and drawn");
}

void onBoard(std::function<void()> checks, SourceLocation where)
{
    // The braces make a list of one and so pick the other overload; without them this would call
    // itself.
    onBoard({ std::move(checks) }, where);
}

void onBoard(std::initializer_list<std::function<void()>> steps, SourceLocation where)
{
    Script script;
    // Opening the board takes step 1, so the first check is reported as step 2. All checks share
    // one location, and the number tells them apart.
    openBoard(script);
    for (const auto &step : steps)
        script.then(step, where);
    script.closeBoardAndTitle(where).run();
}

QPoint cellPoint(Cell cell)
{
    return cellPoint(cell.row + 1, cell.column + 1);
}

void clickCell(Cell cell)
{
    clickCell(cell.row + 1, cell.column + 1);
}

void playToResult()
{
    // The result is looked for before each click, so nothing is clicked once it shows, and one
    // brought by the last cell is left unseen here.
    for (const Cell cell : Cells) {
        if (Form2->Label1->Visible())
            return;
        clickCell(cell);
    }
}

bool showing(const TForm *form)
{
    return form && form->isVisible();
}

Screen screenOf(const TForm *form)
{
    if (!form)
        return Screen::None;
    if (dynamic_cast<const TForm1 *>(form))
        return Screen::Title;
    if (dynamic_cast<const TForm2 *>(form))
        return Screen::Board;
    if (dynamic_cast<const TForm3 *>(form))
        return Screen::Rules;
    return Screen::Other;
}

void PrintTo(Screen screen, std::ostream *out)
{
    // Indexed by the enumerator's value, so the order must match Screen: Board is 2, "the board".
    constexpr const char *Names[] = { "no screen", "the title screen", "the board",
        "the rules screen", "a form of no screen" };
    *out << Names[int(screen)];
}

std::string boardText()
{
    // Each mark's own value is used as its character; an empty cell is a space, so an unplayed
    // board reads as nine spaces.
    std::string text;
    for (const Cell cell : Cells)
        text += char(Form2->game().board().at(cell));
    return text;
}

void expectUntouchedNextGame()
{
    EXPECT_EQ(Form2->game().ComputerMark(), Mark::Nought);
    EXPECT_EQ(boardText(), "         ");
    EXPECT_EQ(Form2->game().MoveNumber(), 1);
}

bool boardReady()
{
    // showing() comes first because it also rejects a null Form2, which the other tests
    // dereference.
    return showing(Form2) && !Form2->PaintBox1->paintPending() && Form2->game().MoveNumber() >= 1;
}

// A condition that already holds returns at once, without a turn of the loop. It may be called
// twice a round, and again after it first held, so it must bear repeated calls. The failure does
// not stop the test; the caller has to look at the result.
bool waitUntil(const std::function<bool()> &condition, std::string_view what, SourceLocation where)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeLimitMs()) {
            ADD_FAILURE_AT(where.file_name(), int(where.line_number()))
                << "waited " << seconds(timeLimitMs()) << " for " << what << ", which never held ("
                << location(where) << ")";
            return false;
        }
        turnEventLoop();
        if (!condition())
            QThread::msleep(1); // the poll between turns of a wait for the condition, not a wait
    }
    return true;
}

namespace {

// Counts paints and requests for them, and returns false so that every event still reaches its
// receiver.
class PaintWatch : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        paints += type == QEvent::Paint || type == QEvent::UpdateRequest
            || type == QEvent::UpdateLater;
        return false;
    }
};

} // namespace

bool waitUntilPainted(SourceLocation where)
{
    // Three quiet turns in a row: a paint can ask for another once it is delivered.
    int quietTurns = 0;
    return waitUntil(
        [&] {
            PaintWatch watch;
            qApp->installEventFilter(&watch);
            turnEventLoop();
            qApp->removeEventFilter(&watch);
            const bool boardLeft = showing(Form2) && Form2->PaintBox1->paintPending();
            // Any paint starts the count again: quiet, quiet, paint leaves 0, and three more quiet
            // turns are needed.
            quietTurns = watch.paints == 0 && !boardLeft ? quietTurns + 1 : 0;
            return quietTurns >= 3;
        },
        "nothing left to paint", where);
}

void pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(target, nullptr) << "no window takes keys";
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void typeText(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    for (const QChar c : text) {
        // The letter travels as the event's text with no key code, so letters that have no
        // Qt::Key, such as Cyrillic ones, can be typed.
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clickWidget(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
