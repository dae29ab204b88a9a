// Inside the real program on a real X display: the time from a click's arrival on the board to
// the end of the repaint that shows the computer's mark, over whole games played as a person
// plays them (OK on the title screen, a cell at a time until the result shows, NEXT, and again).
//
// The input is real, and only real: the pointer is moved and its button pressed through the X
// server's XTEST extension, so that the window manager and the program see what a person's hand
// makes, in the order it makes it. Events sent to the window would be simpler, but the board also
// asks the X server where the pointer is (when its window is placed or resized) and would then
// find it somewhere else; moving the real pointer along with them does not help either, since its
// crossing and motion events arrive late, between a sent move and the click that follows it.
//
// A person looks before clicking and after: each click waits until its window shows, is drawn
// and has seen the pointer arrive at the point (so the window is where the X server says it is),
// and each click into a cell must leave the person's mark in that cell. A wait not over in 10 s,
// or a click that played another cell or none, ends the run with exit code 2 and what the program
// showed.
#include "application.h"
#include "board_geometry.h"
#include "startup.h"
#include "test_peers.h"
#include "unit/board_text.h"
#include "unit1.h"
#include "unitv2.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

using Clock = std::chrono::steady_clock;

// What a person's wait may take: a window manager placing and maximizing a window on a busy
// machine, never a click that went astray.
constexpr auto WaitLimit = std::chrono::seconds(10);
// The pointer is moved again this often while its window has not seen it arrive: the window
// manager may have moved the window meanwhile.
constexpr auto PointAgain = std::chrono::milliseconds(500);

template <typename Reply> using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The person's hand: the real pointer and its left button, through the X server.
class Hand
{
public:
    Hand()
    {
        int screen = 0;
        m_connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(m_connection)) {
            m_fault = "no X display to connect to";
            return;
        }
        const xcb_query_extension_reply_t *xtest
            = xcb_get_extension_data(m_connection, &xcb_test_id);
        if (!xtest || !xtest->present) {
            m_fault = "the X server has no XTEST extension";
            return;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (; screen > 0 && screens.rem; --screen)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
    }
    ~Hand() { xcb_disconnect(m_connection); }
    Hand(const Hand &) = delete;
    Hand &operator=(const Hand &) = delete;

    // Why the hand cannot move, or empty when it can.
    const std::string &fault() const { return m_fault; }

    // Moves the pointer over a point of a widget, where the X server has its window now; false
    // when the window is not there to move to.
    bool moveTo(const QWidget *widget, QPoint point)
    {
        const QWindow *window = widget->window()->windowHandle();
        if (!window)
            return false;
        const QPoint local = widget->mapTo(widget->window(), point) * window->devicePixelRatio();
        const XReply<xcb_translate_coordinates_reply_t> there(
            xcb_translate_coordinates_reply(m_connection,
                xcb_translate_coordinates(m_connection, xcb_window_t(window->winId()), m_root,
                    int16_t(local.x()), int16_t(local.y())),
                nullptr),
            &std::free);
        if (!there)
            return false;
        // A pointer that is there already moves nowhere, and no window would hear of it: a step
        // aside first, so that the last motion the window sees is this one.
        const QPoint here = pointer();
        if (here == QPoint(there->dst_x, there->dst_y))
            fakeInput(XCB_MOTION_NOTIFY, 0, here.x() + 1, here.y());
        fakeInput(XCB_MOTION_NOTIFY, 0, there->dst_x, there->dst_y);
        xcb_flush(m_connection);
        return true;
    }

    // Presses the left button and lets it go where the pointer is.
    void click()
    {
        constexpr uint8_t LeftButton = 1;
        fakeInput(XCB_BUTTON_PRESS, LeftButton, 0, 0);
        fakeInput(XCB_BUTTON_RELEASE, LeftButton, 0, 0);
        xcb_flush(m_connection);
    }

    // Where the X server has the pointer, on the root window.
    QPoint pointer() const
    {
        const XReply<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr),
            &std::free);
        return reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
    }

private:
    void fakeInput(uint8_t type, uint8_t detail, int x, int y)
    {
        xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME,
            type == XCB_MOTION_NOTIFY ? m_root : xcb_window_t(XCB_NONE), int16_t(x), int16_t(y), 0);
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    std::string m_fault;
};

bool onScreen(const QWidget *form)
{
    const QWindow *window = form->windowHandle();
    return form->isVisible() && window && window->isExposed() && !form->isMinimized();
}

// The board shows, drawn, ready for a click into a cell.
bool boardDrawn()
{
    return onScreen(Form2) && !Form2->PaintBox1->paintPending()
        && TForm2TestPeer::cellSize(*Form2).cx > 0;
}

std::string cellName(Cell cell)
{
    return "cell (row " + std::to_string(cell.row + 1) + ", column "
        + std::to_string(cell.column + 1) + ")";
}

std::string pointText(QPointF point)
{
    return "(" + std::to_string(qRound(point.x())) + ", " + std::to_string(qRound(point.y())) + ")";
}

std::string formState(const char *name, const QWidget *form)
{
    std::string text = std::string(name) + ": ";
    if (!form->isVisible())
        return text + "hidden";
    const QWindow *window = form->windowHandle();
    text += window && window->isExposed() ? "exposed" : "not exposed";
    if (form->isMinimized())
        text += ", minimized";
    if (form->isMaximized())
        text += ", maximized";
    if (form->isActiveWindow())
        text += ", active";
    const QRect frame = form->frameGeometry();
    return text + ", at " + pointText(frame.topLeft()) + " " + std::to_string(frame.width()) + " x "
        + std::to_string(frame.height());
}

// The person: plays whole games through the hand, one step after another, each step waiting for
// what a person waits for before acting. The steps run from the event loop that runs at the time,
// the board's modal one included.
class Player
{
public:
    Player(Hand &hand, int games)
        : m_hand(hand)
        , m_games(games)
    {
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_context, [this] {
            if (!check())
                fail(m_awaited + ": not within " + std::to_string(WaitLimit.count()) + " s");
        });
        QObject::connect(&m_actAgain, &QTimer::timeout, &m_context, [this] {
            if (m_act)
                m_act();
        });
    }

    void start()
    {
        await("the title screen shows", titleShows, [this] { pressOk(); });
    }

    const std::vector<double> &latencies() const { return m_latencies; }

    // What an event is to the player, seen as it arrives.
    enum class Arrival { Other, Own, ClickOnBoard, BoardRepaint };
    Arrival arriving(QObject *receiver, QEvent *event)
    {
        if (receiver == &m_context)
            return Arrival::Own;
        const bool boardWindow = receiver == Form2->windowHandle();
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
            if (receiver->isWindowType() && event->isSinglePointEvent()) {
                m_seenWindow = receiver;
                m_seenAt = static_cast<QSinglePointEvent *>(event)->position();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (receiver->isWindowType()) {
                m_releasedOn = receiver;
                if (m_measuring && boardWindow && !m_released) {
                    m_arrived = Clock::now();
                    m_released = true;
                    return Arrival::ClickOnBoard;
                }
            }
            break;
        case QEvent::UpdateRequest:
            // The board window's update request paints the changed widgets and hands the result
            // to the display.
            if (m_measuring && m_released && (boardWindow || receiver == Form2))
                return Arrival::BoardRepaint;
            break;
        default:
            break;
        }
        return Arrival::Other;
    }

    // After the event has been delivered.
    void delivered(Arrival arrival)
    {
        switch (arrival) {
        case Arrival::Own:
            return;
        case Arrival::ClickOnBoard:
            m_after = Form2->game().board(); // before a result's repaint blanks the model's board
            break;
        case Arrival::BoardRepaint:
            m_repainted = Clock::now();
            m_measuring = false;
            break;
        case Arrival::Other:
            break;
        }
        // The step's condition is looked at once the event loop is back, never inside another
        // event's delivery (a paint not yet flushed to the display), nor between a click and its
        // repaint.
        if (m_ready && !m_measuring && !m_checkPosted) {
            m_checkPosted = true;
            QMetaObject::invokeMethod(
                &m_context,
                [this] {
                    m_checkPosted = false;
                    check();
                },
                Qt::QueuedConnection);
        }
    }

private:
    static bool titleShows()
    {
        return onScreen(Form1) && !Form2->isVisible() && Form1->BitBtn1->isVisible();
    }

    // The next step: `then` runs once `ready` holds. `act`, if given, runs at once and again
    // every PointAgain until then.
    void await(std::string what, std::function<bool()> ready, std::function<void()> then,
        std::function<void()> act = {})
    {
        m_awaited = "game " + std::to_string(m_game + 1) + ", " + std::move(what);
        m_ready = std::move(ready);
        m_then = std::move(then);
        m_act = std::move(act);
        m_deadline.start(WaitLimit);
        if (m_act) {
            m_act();
            m_actAgain.start(PointAgain);
        }
        delivered(Arrival::Other); // it may hold already
    }

    // Runs the step if its condition holds; false when it does not.
    bool check()
    {
        if (!m_ready || !m_ready())
            return false;
        m_deadline.stop();
        m_actAgain.stop();
        m_ready = nullptr;
        m_act = nullptr;
        std::exchange(m_then, nullptr)();
        return true;
    }

    void click()
    {
        m_releasedOn = nullptr;
        m_hand.click();
    }

    // The pointer reached a point of the widget and its window saw it arrive there.
    bool seenAt(const QWidget *widget, QPoint point) const
    {
        const QWidget *form = widget->window();
        return m_seenWindow == form->windowHandle()
            && m_seenAt == QPointF(widget->mapTo(form, point));
    }

    void moveTo(const QWidget *widget, QPoint point)
    {
        if (!m_hand.moveTo(widget, point))
            fail(m_awaited + ": the pointer could not be moved, its window is gone");
    }

    // Points at the button, clicks it once its screen shows and has seen the pointer arrive, then
    // awaits what the button brings.
    void press(QWidget *button, const char *name, std::function<bool()> screenShows,
        std::function<void()> then)
    {
        const QPoint centre = button->rect().center();
        await(
            std::string("the pointer over ") + name,
            [this, button, centre, screenShows] { return screenShows() && seenAt(button, centre); },
            [this, then] {
                click();
                then();
            },
            [this, button, centre] { moveTo(button, centre); });
    }

    void pressOk()
    {
        press(Form1->BitBtn1, "OK on the title screen", titleShows, [this] {
            // A person waits for the fresh game's first paint before playing.
            await(
                "the board shows a fresh game, drawn after OK",
                [] {
                    const Game &game = Form2->game();
                    return boardDrawn() && !Form2->Label1->Visible() && !game.over()
                        && game.board().count(game.PlayerMark()) == 0;
                },
                [this] { playCell(); });
        });
    }

    void playCell()
    {
        if (Form2->Label1->Visible()) {
            press(Form2->Button1, "NEXT", boardDrawn, [this] {
                if (++m_game == m_games) {
                    await("the title screen shows after NEXT", titleShows,
                        [] { QTimer::singleShot(0, Form1, [] { Form1->close(); }); });
                    return;
                }
                await("the title screen shows after NEXT", titleShows, [this] { pressOk(); });
            });
            return;
        }
        const Board &board = Form2->game().board();
        const auto blank = std::find_if(Cells.begin(), Cells.end(),
            [&board](Cell cell) { return board.at(cell) == Mark::Blank; });
        if (blank == Cells.end())
            fail("no blank cell on the board, and no result shows");
        const Cell cell = *blank;
        const QPoint point = cellPoint(cell.row + 1, cell.column + 1);
        await(
            "the pointer over " + cellName(cell),
            [this, point] {
                const TPoint pointer = TForm2TestPeer::pointer(*Form2);
                return boardDrawn() && seenAt(Form2->PaintBox1, point)
                    && QPoint(pointer.X, pointer.Y) == point;
            },
            [this, cell] { clickCell(cell); }, [this, point] { moveTo(Form2->PaintBox1, point); });
    }

    void clickCell(Cell cell)
    {
        m_asked = cell;
        m_before = Form2->game().board();
        m_released = false;
        m_measuring = true;
        click();
        await(
            "the repaint after the click into " + cellName(cell), [this] { return !m_measuring; },
            [this] { checkClick(); });
    }

    void checkClick()
    {
        const Mark person = Form2->game().PlayerMark();
        if (m_after.at(m_asked) != person || m_after.count(person) != m_before.count(person) + 1) {
            fail("the click into " + cellName(m_asked) + " gave the board " + textOf(m_after)
                + " from " + textOf(m_before) + ", the person playing " + char(person));
        }
        m_latencies.push_back(
            std::chrono::duration<double, std::micro>(m_repainted - m_arrived).count());
        await("the board drawn after the click into " + cellName(m_asked), boardDrawn,
            [this] { playCell(); });
    }

    std::string windowName(const QObject *window) const
    {
        if (!window)
            return "no window of the program";
        if (window == Form1->windowHandle())
            return "the title screen";
        if (window == Form2->windowHandle())
            return "the board";
        return "another window of the program";
    }

    [[noreturn]] void fail(const std::string &why) const
    {
        const Game &game = Form2->game();
        const TPoint pointer = TForm2TestPeer::pointer(*Form2);
        std::string text = "click_latency: " + why;
        text += "\n  " + formState("the title screen", Form1);
        text += "\n  " + formState("the board", Form2);
        text += "\n  the board's model: " + textOf(game.board()) + ", the person playing "
            + char(game.PlayerMark()) + ", move " + std::to_string(game.MoveNumber())
            + "; the result " + (Form2->Label1->Visible() ? "shows" : "does not show")
            + "; its paint " + (Form2->PaintBox1->paintPending() ? "pending" : "done");
        text += "\n  the pointer: the board's " + pointText(QPoint(pointer.X, pointer.Y))
            + ", the last move seen by "
            + (m_seenWindow ? windowName(m_seenWindow) + " at " + pointText(m_seenAt) : "none")
            + ", the X server's " + pointText(m_hand.pointer());
        text += "\n  the last click reached " + windowName(m_releasedOn) + "\n";
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(2);
    }

    Hand &m_hand;
    const int m_games;
    int m_game = 0;
    std::vector<double> m_latencies;

    QObject m_context; // the steps' own events
    QTimer m_deadline;
    QTimer m_actAgain;
    bool m_checkPosted = false;
    std::string m_awaited;
    std::function<bool()> m_ready;
    std::function<void()> m_then;
    std::function<void()> m_act;

    // The last pointer motion or entry a window of the program saw, and where in that window.
    const QObject *m_seenWindow = nullptr;
    QPointF m_seenAt;

    // The click being timed, from the release (where a click acts) to the board's repaint.
    bool m_measuring = false;
    bool m_released = false;
    const QObject *m_releasedOn = nullptr;
    Cell m_asked {};
    Board m_before;
    Board m_after;
    Clock::time_point m_arrived;
    Clock::time_point m_repainted;
};

class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    Player *player = nullptr;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!player || !Form2)
            return QApplication::notify(receiver, event);
        const Player::Arrival arrival = player->arriving(receiver, event);
        const bool result = QApplication::notify(receiver, event);
        player->delivered(arrival);
        return result;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    TimedApplication app(argc, argv);
    StartUp(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "click_latency: needs an X display, not the %s platform\n",
            qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    Hand hand;
    if (!hand.fault().empty()) {
        std::fprintf(stderr, "click_latency: %s\n", hand.fault().c_str());
        return 1;
    }
    Player player(hand, argc > 1 ? std::max(1, std::atoi(argv[1])) : 20);
    app.player = &player;
    player.start();
    Application->Run();
    app.player = nullptr;

    std::vector<double> latencies = player.latencies();
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty())
        return 1;
    std::printf("click to mark on screen: median %.0f us, min %.0f us, max %.0f us, %zu clicks\n",
        latencies[latencies.size() / 2], latencies.front(), latencies.back(), latencies.size());
    return 0;
}
