#include "harness.h"

#include "startup.h"

#include <QApplication>
#include <QTimer>

namespace {
int argc = 1;
char programName[] = "tavroli-bushema-tests";
char *argv[] = { programName, nullptr };
} // namespace

int BoardPaints = 0;

void ProgramTest::SetUp()
{
    BoardPaints = 0;
    StartUp(argc, argv);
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

Script &Script::when(Condition condition)
{
    m_nextCondition = std::move(condition);
    return *this;
}

Script &Script::then(std::function<void()> action)
{
    m_steps.push_back({ std::move(m_nextCondition), std::move(action) });
    m_nextCondition = nullptr;
    return *this;
}

void Script::schedule()
{
    QTimer::singleShot(1, &m_context, [this] { poll(); });
}

void Script::poll()
{
    if (m_steps.empty())
        return;
    settle();
    Step &next = m_steps.front();
    if (next.ready && !next.ready()) {
        if (++m_waited > 5000) {
            // Never stuck: fail, and leave every screen so the loops end.
            ADD_FAILURE() << "a step's condition never held";
            m_steps.clear();
            for (TForm *form : { static_cast<TForm *>(Form2), static_cast<TForm *>(Form3) }) {
                if (form && form->isShowingModal())
                    form->ModalResult = mrCancel;
            }
            QTimer::singleShot(1, [] { Form1->close(); });
            return;
        }
        schedule();
        return;
    }
    m_waited = 0;
    const std::function<void()> action = std::move(next.action);
    m_steps.pop_front();
    schedule(); // before the action, which may open a modal screen and not return for a while
    action();
}

void Script::run()
{
    schedule();
    Application->Run();
}

void Script::runProgram()
{
    schedule();
    RunProgram();
}

bool showing(const TForm *form)
{
    return form && form->isVisible();
}

std::string boardText()
{
    std::string text;
    for (const Cell cell : Cells)
        text += char(Form2->game().board().at(cell));
    return text;
}

bool boardReady()
{
    return showing(Form2) && !Form2->PaintBox1->paintPending() && Form2->game().MoveNumber() >= 1;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "no window takes keys";
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void typeText(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clickWidget(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
