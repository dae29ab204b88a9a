// The controls that the screens are built from, each a thin face on the nearest Qt widget.
#pragma once

#include "cellboard.h"
#include "graphics.h"
#include "system.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <string_view>
#include <vector>

class TButton;
class TLabel;

namespace vcl {

// What a control asks of the form it lies on. The form gives itself to each control as it adopts
// it, so that no control needs the form's class.
class FormLink
{
public:
    virtual ~FormLink() = default;
    // A label over earlier controls was shown or hidden: what lay under it must be redrawn.
    virtual void labelVisibilityChanged(TLabel *label) = 0;
    // A button was clicked: its modal result becomes the form's.
    virtual void setModalResult(TModalResult result) = 0;
    // The form ends its showing once the running handler has returned: it paints nothing anew.
    virtual bool isLeaving() const = 0;
    // A button of the form was clicked, by the pointer, a key or the screen reader's action: the
    // form holds the click back, and says so, where it must not act now. Where another form shows
    // modally over this one it brings that form back instead, as a press would; as a showing ends
    // it clicks the button again once the showing is over.
    virtual bool holdBackClick(TButton *button) = 0;
};

// A control that reaches its form through the link the form gives it; without one (no form
// adopted it) it asks nothing.
class LinkedControl
{
public:
    void linkForm(FormLink *form) { m_form = form; }

protected:
    FormLink *m_form = nullptr;
};

} // namespace vcl

class TLabel : public QLabel, public vcl::LinkedControl
{
public:
    explicit TLabel(QWidget *parent);

    AnsiString Caption() const;
    // With AutoSize on, the label takes the size of its text; its left and top edges stay.
    void SetCaption(std::string_view caption);
    bool Visible() const { return !isHidden(); }
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }

    bool AutoSize = true;
    bool Transparent = false;

    void setVisible(bool visible) override;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp };
// The kind a stored layout names ("bkOK"), if it is one.
std::optional<TBitBtnKind> bitBtnKindNamed(std::string_view name);

// A push button that sets its form's modal result before it runs its click handler.
class TButton : public QPushButton, public vcl::LinkedControl
{
public:
    explicit TButton(QWidget *parent);

    TModalResult ModalResult = mrNone;
    bool Default = false;
    bool Cancel = false;
    TNotifyEvent OnClick;

    QChar accelerator() const;

private:
    void handleClick(); // connected to QPushButton::clicked
};

class TBitBtn : public TButton
{
public:
    explicit TBitBtn(QWidget *parent);

    // Gives the caption, glyph, default or cancel role and modal result of the kind.
    void SetKind(TBitBtnKind kind);

protected:
    // The glyph and the caption, GlyphSpacing apart, centred together on the button.
    void paintEvent(QPaintEvent *event) override;
};

// Lines set while the memo is hidden wait until it shows, so that start-up does not lay out the
// text of a screen that a run may never open.
class TMemo : public QPlainTextEdit
{
public:
    explicit TMemo(QWidget *parent);

    bool WantReturns = true;
    QStringList Lines() const;
    void SetLines(const QStringList &lines);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::optional<QString> m_waitingText;
};

namespace vcl {
// The focused control keeps the characters typed into it (a memo): the digits, the letters of
// access keys alone, Esc and the caret keys are its own.
bool takesTypedText(const QWidget *widget);
} // namespace vcl

// Drawing lands on a retained image, so a mark drawn outside a paint stays on screen. Qt's
// paintEvent only copies that image; OnPaint runs when the board is shown and when a label over it
// is shown or hidden. Window management never runs it: minimizing, maximizing, restoring,
// scrolling or uncovering the window only shows again what is drawn, so no game is lost.
class TPaintBox : public QWidget, public vcl::LinkedControl
{
public:
    explicit TPaintBox(QWidget *parent);

    TCanvas Canvas;
    TColor Color = clWhite;
    TNotifyEvent OnPaint;
    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;

    int Width() const { return width(); }
    int Height() const { return height(); }

    // The area (in the box's own coordinates) whose drawing is lost and must be painted anew.
    void invalidate(const QRegion &area);
    void invalidate() { invalidate(rect()); }
    // The box moved under a pointer that stayed where it was (its window scrolled or moved): the
    // pointer's new position over it is reported as a mouse move.
    void followPointer();
    bool paintPending() const { return !m_lost.isEmpty(); }

    // Makes the box a board of cells (vcl/cellboard.h): a control in the tab order (never focused
    // by a click) with a cursor cell that the arrows move and Space or Enter play.
    void SetCells(TBoardCells cells);
    // Plays a cell as a click into it would, and makes it the cursor cell: every play of a cell,
    // by a key or the screen reader, comes this way.
    void playCell(int row, int column);
    // What the cells hold may have changed: the screen reader hears of it.
    void cellsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The pointer's position over the box changes without a move of the mouse when the box
    // appears under it: reported as a mouse move all the same.
    void enterEvent(QEnterEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend struct TPaintBoxTestPeer; // tests/test_peers.h: the retained image, read by pixel

    void ensureSurface();
    void reportPointer(QPointF position, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

    QImage m_surface;
    QRegion m_lost;
    bool m_pressed = false;
    bool m_painting = false;
    vcl::CellBoard *m_cells = nullptr; // a child of the box
    // Plays asked for before the paint that starts the game; x the column, y the row.
    std::vector<QPoint> m_heldPlays;
};
