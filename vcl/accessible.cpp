#include "accessible.h"

#include "controls.h"
#include "cp1251.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace vcl {

namespace {

    // A notification of its window: the screen reader says its text when it appears. It has no
    // size and draws nothing, so the window looks the same to the pixel.
    class Announcement : public QWidget
    {
    public:
        explicit Announcement(QWidget *window)
            : QWidget(window)
        {
            setObjectName(QStringLiteral("vcl-announcement"));
            setAttribute(Qt::WA_TransparentForMouseEvents);
            setFocusPolicy(Qt::NoFocus);
            setGeometry(0, 0, 0, 0);
        }
    };

    class BoardView;

    // One cell of the board: named by the game, played by its action as a click plays it.
    class CellView : public QAccessibleInterface,
                     public QAccessibleTableCellInterface,
                     public QAccessibleActionInterface
    {
    public:
        CellView(TPaintBox *board, int row, int column)
            : m_board(board)
            , m_row(row)
            , m_column(column)
        {
        }

        bool isValid() const override { return m_board && m_board->cells(); }
        QObject *object() const override { return nullptr; }
        QWindow *window() const override
        {
            return m_board ? m_board->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface *parent() const override
        {
            return QAccessible::queryAccessibleInterface(m_board.data());
        }
        QAccessibleInterface *child(int) const override { return nullptr; }
        QAccessibleInterface *childAt(int, int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface *) const override { return -1; }
        QString text(QAccessible::Text t) const override
        {
            if (t != QAccessible::Name || !isValid())
                return {};
            return fromWindows1251(m_board->cells()->Describe(m_row, m_column));
        }
        void setText(QAccessible::Text, const QString &) override { }
        QRect rect() const override
        {
            if (!isValid())
                return {};
            const QRect area = rectToQRect(m_board->cells()->Area(m_row, m_column));
            return QRect(m_board->mapToGlobal(area.topLeft()), area.size());
        }
        QAccessible::Role role() const override { return QAccessible::Cell; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid())
                return state;
            state.focusable = true;
            state.focused = m_board->hasFocus() && m_board->cursor() == QPoint(m_column, m_row);
            state.disabled = !m_board->cells()->Playable(m_row, m_column);
            return state;
        }
        void *interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TableCellInterface)
                return static_cast<QAccessibleTableCellInterface *>(this);
            if (type == QAccessible::ActionInterface)
                return static_cast<QAccessibleActionInterface *>(this);
            return nullptr;
        }

        bool isSelected() const override { return false; }
        QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
        QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
        int columnIndex() const override { return m_column; }
        int rowIndex() const override { return m_row; }
        int columnExtent() const override { return 1; }
        int rowExtent() const override { return 1; }
        QAccessibleInterface *table() const override { return parent(); }

        QStringList actionNames() const override { return { pressAction() }; }
        void doAction(const QString &action) override
        {
            if (action == pressAction() && isValid())
                m_board->playCell(m_row, m_column);
        }
        // The digit that plays the cell, in the numeric keypad's layout.
        QStringList keyBindingsForAction(const QString &action) const override
        {
            if (action != pressAction() || !isValid() || m_board->cells()->Rows != 3
                || m_board->cells()->Columns != 3)
                return {};
            return { QString::number((2 - m_row) * 3 + m_column + 1) };
        }

    private:
        QPointer<TPaintBox> m_board;
        int m_row;
        int m_column;
    };

    // The board as a table of its cells.
    class BoardView : public QAccessibleWidget, public QAccessibleTableInterface
    {
    public:
        explicit BoardView(TPaintBox *board)
            : QAccessibleWidget(board, QAccessible::Table)
        {
        }
        ~BoardView() override
        {
            for (const Cell &cell : m_cells)
                QAccessible::deleteAccessibleInterface(cell.id);
        }

        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Name)
                return fromWindows1251(board()->cells()->Name);
            return QAccessibleWidget::text(t);
        }
        int childCount() const override { return rowCount() * columnCount(); }
        QAccessibleInterface *child(int index) const override
        {
            if (index < 0 || index >= childCount())
                return nullptr;
            return cellAt(index / columnCount(), index % columnCount());
        }
        int indexOfChild(const QAccessibleInterface *child) const override
        {
            for (const Cell &cell : m_cells) {
                if (cell.view == child)
                    return cell.row * columnCount() + cell.column;
            }
            return -1;
        }
        QAccessibleInterface *childAt(int x, int y) const override
        {
            const QPoint point = board()->mapFromGlobal(QPoint(x, y));
            for (int row = 0; row < rowCount(); ++row) {
                for (int column = 0; column < columnCount(); ++column) {
                    if (rectToQRect(board()->cells()->Area(row, column)).contains(point))
                        return cellAt(row, column);
                }
            }
            return nullptr;
        }
        QAccessibleInterface *focusChild() const override
        {
            if (!board()->hasFocus())
                return nullptr;
            return cellAt(board()->cursor().y(), board()->cursor().x());
        }
        void *interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TableInterface)
                return static_cast<QAccessibleTableInterface *>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QAccessibleInterface *caption() const override { return nullptr; }
        QAccessibleInterface *summary() const override { return nullptr; }
        QAccessibleInterface *cellAt(int row, int column) const override
        {
            if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
                return nullptr;
            for (const Cell &cell : m_cells) {
                if (cell.row == row && cell.column == column)
                    return cell.view;
            }
            auto *view = new CellView(board(), row, column);
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(view);
            m_cells.push_back({ row, column, view, id, {}, true });
            return view;
        }
        int selectedCellCount() const override { return 0; }
        QList<QAccessibleInterface *> selectedCells() const override { return {}; }
        QString columnDescription(int) const override { return {}; }
        QString rowDescription(int) const override { return {}; }
        int selectedColumnCount() const override { return 0; }
        int selectedRowCount() const override { return 0; }
        int columnCount() const override { return board()->cells()->Columns; }
        int rowCount() const override { return board()->cells()->Rows; }
        QList<int> selectedColumns() const override { return {}; }
        QList<int> selectedRows() const override { return {}; }
        bool isColumnSelected(int) const override { return false; }
        bool isRowSelected(int) const override { return false; }
        bool selectRow(int) override { return false; }
        bool selectColumn(int) override { return false; }
        bool unselectRow(int) override { return false; }
        bool unselectColumn(int) override { return false; }
        void modelChange(QAccessibleTableModelChangeEvent *) override { }

        // Tells the screen reader of every cell whose name or state differs from what it last
        // heard.
        void sendChanges()
        {
            for (int row = 0; row < rowCount(); ++row) {
                for (int column = 0; column < columnCount(); ++column) {
                    auto *view = static_cast<CellView *>(cellAt(row, column));
                    Cell &cell = find(row, column);
                    const QString name = view->text(QAccessible::Name);
                    if (name != cell.name) {
                        cell.name = name;
                        QAccessibleEvent event(view, QAccessible::NameChanged);
                        QAccessible::updateAccessibility(&event);
                    }
                    const bool playable = !view->state().disabled;
                    if (playable != cell.playable) {
                        cell.playable = playable;
                        QAccessible::State changed;
                        changed.disabled = true;
                        QAccessibleStateChangeEvent event(view, changed);
                        QAccessible::updateAccessibility(&event);
                    }
                }
            }
        }

    private:
        struct Cell
        {
            int row, column;
            CellView *view;
            QAccessible::Id id;
            QString name; // as last sent
            bool playable;
        };

        TPaintBox *board() const { return static_cast<TPaintBox *>(widget()); }
        Cell &find(int row, int column)
        {
            for (Cell &cell : m_cells) {
                if (cell.row == row && cell.column == column)
                    return cell;
            }
            Q_UNREACHABLE();
        }

        mutable std::vector<Cell> m_cells; // made when the screen reader first asks
    };

    QAccessibleInterface *viewFor(const QString &className, QObject *object)
    {
        // Neither class has a meta-object of its own, so Qt asks by its base's name.
        if (className != QLatin1String("QWidget"))
            return nullptr;
        if (auto *board = dynamic_cast<TPaintBox *>(object); board && board->cells())
            return new BoardView(board);
        if (auto *announcement = dynamic_cast<Announcement *>(object))
            return new QAccessibleWidget(announcement, QAccessible::Notification);
        // A screen is a window to the screen reader, named by its caption. The forms are the
        // program's only windows without a class of Qt's own.
        if (object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
            return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
        return nullptr;
    }

    BoardView *boardView(TPaintBox *board)
    {
        if (!QAccessible::isActive() || !board->cells())
            return nullptr;
        return static_cast<BoardView *>(QAccessible::queryAccessibleInterface(board));
    }

} // namespace

void installAccessibleViews()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(viewFor);
        installed = true;
    }
}

void cellsChanged(TPaintBox *board)
{
    if (BoardView *view = boardView(board))
        view->sendChanges();
}

void cursorFocused(TPaintBox *board)
{
    BoardView *view = boardView(board);
    if (!view || !board->hasFocus())
        return;
    view->sendChanges();
    QAccessibleEvent event(
        view->cellAt(board->cursor().y(), board->cursor().x()), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void announce(QWidget *window, std::string_view text)
{
    if (!QAccessible::isActive())
        return;
    installAccessibleViews();
    auto *notice = window->findChild<QWidget *>(
        QStringLiteral("vcl-announcement"), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Announcement(window);
    // The screen reader reads a notification when it appears: the text changes, then the
    // notification leaves and comes back.
    notice->setAccessibleName(fromWindows1251(text));
    notice->hide();
    notice->show();
}

} // namespace vcl
