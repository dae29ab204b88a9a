// Forms: top-level windows built from a stored layout, shown as the main window or modally.
#pragma once

#include "controls.h"
#include "layout.h"
#include "system.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string_view>
#include <vector>

class QScrollArea;

namespace vcl::dfm {
struct Object;
} // namespace vcl::dfm

enum TFormBorderStyle { bsSizeable, bsSingle };
enum TWindowState { wsNormal, wsMaximized };
enum TPosition { poDesigned, poDefault, poScreenCenter };

class TForm : public QWidget
{
public:
    // Owner is not the form's Qt parent, which would make it a child widget, not a window: the
    // application object keeps its forms itself.
    explicit TForm(TComponent *Owner);
    ~TForm() override;

    TModalResult ModalResult = mrNone;

    // Shows the form with every other window of the program blocked, and runs events until a
    // modal result is set; then hides the form and returns that result.
    TModalResult ShowModal();
    // On a modal form: ends the showing with mrCancel. On the main window: ends the event loop.
    void Close();

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    TWindowState WindowState() const { return m_windowState; }
    TPosition Position() const { return m_position; }
    bool isShowingModal() const { return m_showingModal; }
    // A modal result is set: the showing ends once the running handler has returned, and until
    // then the form takes no more input and is not painted anew.
    bool isLeaving() const { return m_showingModal && ModalResult != mrNone; }
    QWidget *clientArea() const { return m_client; }
    QSize designedClientSize() const { return m_clientSize; }

    // Shows the form as the main window, in its designed state.
    void showAsMainWindow();

    // For the keyboard: the buttons of the form, the default and the cancel button.
    std::vector<TButton *> buttons() const;
    TButton *defaultButton() const;
    TButton *cancelButton() const;

    static TForm *formOf(const QObject *object);
    // Shows the form, restored from minimized, raised and active.
    void comeToFront();
    // A label over earlier controls was shown or hidden: what lay under it must be redrawn.
    void labelVisibilityChanged(TLabel *label);

protected:
    // Builds the form from its stored layout: its own properties, each control, the tab order,
    // the border (vcl/layout.cpp).
    void LoadLayout(std::string_view layout, const std::vector<TFieldBinding> &fields,
        const std::vector<THandlerBinding> &handlers);

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyFormProperties(const vcl::dfm::Object &root);
    void adopt(QWidget *control);
    void applyTabOrder(const vcl::dfm::Object &root);
    void applyBorderStyle();

    void prepareFirstShowing();
    void restoreFocus();
    void setMinimized(bool minimized);
    void followPointer();
    void keepDesignedSize();
    void reconcile();
    void followMinimizing();
    bool isRestored() const; // neither maximized, minimized nor full screen

    TForm *m_owner; // the main window, for every form created after it
    QScrollArea *m_scroll = nullptr;
    QWidget *m_client = nullptr;
    std::vector<QWidget *> m_controls; // creation order, which is also stacking order
    std::vector<QWidget *> m_tabOrder;
    QPointer<QWidget> m_lastFocus;
    QTimer m_sizeKeeper;
    QTimer m_reconciler; // on the main window: see reconcile()
    bool m_minimized = false;
    QSize m_clientSize;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TWindowState m_windowState = wsNormal;
    TPosition m_position = poDesigned;
    bool m_shownBefore = false;
    Qt::WindowStates m_stateLeftIn; // when the form was last hidden
    bool m_showingModal = false;
};
