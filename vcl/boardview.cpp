/*
 * Presents a CellBoard to Qt's accessibility layer as a table with one child view for each cell.
 * When a plain widget holds a board, boardViewFor returns a BoardView, which makes a CellView the
 * first time a cell is asked for and keeps it in m_cells. Names and states are read from the board
 * at the moment of the question, while m_cells also remembers what was last sent. In the other
 * direction the board calls the CellBoardListener methods, which compare the two and send events
 * for the differences. Both views hold the board through a QPointer, which turns null once the
 * board is gone.
 */
#include "boardview.h"

#include "cellboard.h"
#include "graphics.h"
#include "translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace vcl {

namespace {

    // One cell of the board: named by the game, played by its action as a click plays it.
    class CellView : public QAccessibleInterface,
                     public QAccessibleTableCellInterface,
                     public QAccessibleActionInterface
    {
    public:
        CellView(CellBoard *board, int row, int column)
            : m_board(board)
            , m_row(row)
            , m_column(column)
        {
        }

        bool isValid() const override { return m_board; }
        // A cell has no QObject behind it, so events about it are built from the interface itself,
        // and Qt knows it by the id from registerAccessibleInterface.
        QObject *object() const override { return nullptr; }
        QWindow *window() const override
        {
            return m_board ? m_board->box()->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface *parent() const override
        {
            return m_board ? QAccessible::queryAccessibleInterface(m_board->box()) : nullptr;
        }
        QAccessibleInterface *child(int) const override { return nullptr; }
        QAccessibleInterface *childAt(int, int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface *) const override { return -1; }
        QString text(QAccessible::Text t) const override
        {
            if (t != QAccessible::Name || !isValid())
                return {};
            return fromAnsi(m_board->cells().Describe(m_row, m_column));
        }
        void setText(QAccessible::Text, const QString &) override { }
        QRect rect() const override
        {
            if (!isValid())
                return {};
            // The game gives the area in the box's coordinates but Qt expects screen coordinates,
            // so the corner is mapped and the size kept.
            const QRect area = rectToQRect(m_board->cells().Area(m_row, m_column));
            return QRect(m_board->box()->mapToGlobal(area.topLeft()), area.size());
        }
        QAccessible::Role role() const override { return QAccessible::Cell; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid())
                return state;
            state.focusable = true;
            // Cursor points hold the column in x and the row in y: row 0, column 2 is compared
            // with QPoint(2, 0). The box must have the keyboard focus too, because the cursor
            // keeps its place without it.
            state.focused
                = m_board->box()->hasFocus() && m_board->cursor() == QPoint(m_column, m_row);
            state.disabled = !m_board->cells().Playable(m_row, m_column);
            return state;
        }
        void *interface_cast(QAccessible::InterfaceType type) override
        {
            // The result travels as a void pointer, so each cast must first select the matching
            // base; plain this would be the address of another base's part.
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
            // The action goes through requestPlay, as Space and Enter do in CellBoard::keyPressed,
            // and not directly to play.
            if (action == pressAction() && isValid())
                m_board->requestPlay(m_row, m_column);
        }
        // The digit that plays the cell.
        QStringList keyBindingsForAction(const QString &action) const override
        {
            if (action != pressAction() || !isValid())
                return {};
            const int digit = m_board->digitOf(m_row, m_column);
            return digit ? QStringList { QString::number(digit) } : QStringList {};
        }

    private:
        QPointer<CellBoard> m_board;
        int m_row;
        int m_column;
    };

    // The board as a table of its cells.
    class BoardView : public QAccessibleWidget,
                      public QAccessibleTableInterface,
                      public CellBoardListener
    {
    public:
        explicit BoardView(CellBoard *board)
            : QAccessibleWidget(board->box(), QAccessible::Table)
            , m_board(board)
        {
        }
        // The cell views are registered with Qt one by one, so they do not go away with the table.
        // Deleting them by id also takes them out of Qt's registry.
        ~BoardView() override
        {
            for (const Cell &cell : m_cells)
                QAccessible::deleteAccessibleInterface(cell.id);
        }

        bool isValid() const override { return QAccessibleWidget::isValid() && m_board; }
        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Name)
                return m_board ? fromAnsi(m_board->cells().Name) : QString();
            return QAccessibleWidget::text(t);
        }
        int childCount() const override { return rowCount() * columnCount(); }
        QAccessibleInterface *child(int index) const override
        {
            // Without a board childCount is 0, so this check also keeps the division below from
            // dividing by zero. Cells count row by row: with 3 columns, index 5 is row 1, column
            // 2.
            if (index < 0 || index >= childCount())
                return nullptr;
            return cellAt(index / columnCount(), index % columnCount());
        }
        // The inverse of child: row 1, column 2 of a board with 3 columns gives 5. It compares
        // addresses with the views made so far and does not dereference the argument; an unknown
        // view gives -1.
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
            if (!m_board)
                return nullptr;
            // Qt asks with a screen position, while the cell areas are in the box's coordinates. A
            // point in no cell's area gives null.
            const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
            for (int row = 0; row < rowCount(); ++row) {
                for (int column = 0; column < columnCount(); ++column) {
                    if (rectToQRect(m_board->cells().Area(row, column)).contains(point))
                        return cellAt(row, column);
                }
            }
            return nullptr;
        }
        QAccessibleInterface *focusChild() const override
        {
            if (!m_board || !widget()->hasFocus())
                return nullptr;
            return cellAt(m_board->cursor().y(), m_board->cursor().x());
        }
        void *interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TableInterface)
                return static_cast<QAccessibleTableInterface *>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QAccessibleInterface *caption() const override { return nullptr; }
        QAccessibleInterface *summary() const override { return nullptr; }
        // Gives the one view for a position, making and registering it at the first request. Qt
        // owns the view from then on, and later requests find it in m_cells, so the screen reader
        // meets the same object each time. A position outside the board gives null.
        QAccessibleInterface *cellAt(int row, int column) const override
        {
            if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
                return nullptr;
            for (const Cell &cell : m_cells) {
                if (cell.row == row && cell.column == column)
                    return cell.view;
            }
            auto *view = new CellView(m_board, row, column);
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(view);
            // The entry starts with an empty name and as playable, so the first sendChanges
            // reports the cell's name unless that is empty, and its state if it cannot be played.
            m_cells.push_back({ row, column, view, id, {}, true });
            return view;
        }
        int selectedCellCount() const override { return 0; }
        QList<QAccessibleInterface *> selectedCells() const override { return {}; }
        QString columnDescription(int) const override { return {}; }
        QString rowDescription(int) const override { return {}; }
        int selectedColumnCount() const override { return 0; }
        int selectedRowCount() const override { return 0; }
        int columnCount() const override { return m_board ? m_board->cells().Columns : 0; }
        int rowCount() const override { return m_board ? m_board->cells().Rows : 0; }
        QList<int> selectedColumns() const override { return {}; }
        QList<int> selectedRows() const override { return {}; }
        bool isColumnSelected(int) const override { return false; }
        bool isRowSelected(int) const override { return false; }
        bool selectRow(int) override { return false; }
        bool selectColumn(int) override { return false; }
        bool unselectRow(int) override { return false; }
        bool unselectColumn(int) override { return false; }
        void modelChange(QAccessibleTableModelChangeEvent *) override { }

        void cursorFocused() override
        {
            // Changes go out first, so that the current name has been announced before the focus
            // is reported on the cell.
            sendChanges();
            QAccessibleEvent event(
                cellAt(m_board->cursor().y(), m_board->cursor().x()), QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }

        // Tells the screen reader of every cell whose name or state differs from what it last
        // heard.
        void sendChanges() override
        {
            for (int row = 0; row < rowCount(); ++row) {
                for (int column = 0; column < columnCount(); ++column) {
                    // cellAt comes before find for two reasons: find needs the entry to exist, and
                    // adding one can move the others in the vector, which would leave an earlier
                    // reference dangling.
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
                        // This state is a mask of the flags that changed, not their new values, so
                        // disabled is set whether the cell became playable or stopped being so.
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

        // Only for a position that cellAt has already made: a miss reaches Q_UNREACHABLE, which is
        // undefined behaviour. The reference holds until another cell is added to m_cells.
        Cell &find(int row, int column)
        {
            for (Cell &cell : m_cells) {
                if (cell.row == row && cell.column == column)
                    return cell;
            }
            Q_UNREACHABLE();
        }

        QPointer<CellBoard> m_board;
        // Mutable because the const lookups that Qt calls add to it. Entries stand in the order of
        // first request, so a position in this vector is not a child index.
        mutable std::vector<Cell> m_cells; // made when the screen reader first asks
    };

    QAccessibleInterface *boardViewFor(const QString &className, QObject *object)
    {
        // The paint box has no meta-object of its own, so Qt asks by its base's name.
        if (className != QLatin1String("QWidget"))
            return nullptr;
        if (CellBoard *board = CellBoard::of(object))
            return new BoardView(board);
        // Null leaves the object to Qt's other factories, such as viewFor in vcl/accessible.cpp,
        // which answers to the same class name.
        return nullptr;
    }

} // namespace

void installBoardViews()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(boardViewFor);
        installed = true;
    }
}

} // namespace vcl
