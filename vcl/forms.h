// Forms: top-level windows built from a stored layout, shown as the main window or modally.
#pragma once

#include "bindings.h"
#include "controls.h"
#include "system.h"
#include "windowpolicy.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAbstractNativeEventFilter;
class QKeyEvent;
class QScreen;
class QScrollArea;

class TForm;

namespace vcl {

class ShowingFollower;
// Ends a follower where its class is known: the form's own units need not know it.
struct EndFollower
{
    void operator()(ShowingFollower *follower) const;
};

// What owns the program's forms (the application object): a form asks it which form is the main
// window and which shows modally, and ends the program through it when the main window closes.
class FormOwner
{
public:
    virtual ~FormOwner() = default;
    virtual TForm *MainForm() const = 0;
    virtual TForm *ModalForm() const = 0;
    virtual void Terminate() = 0;
};

} // namespace vcl

enum TFormBorderStyle { bsSizeable, bsSingle };
enum TWindowState { wsNormal, wsMaximized };
enum TPosition { poDesigned, poDefault, poScreenCenter };

class TForm : public QWidget, private vcl::FormLink
{
public:
    // Owner is the application object, which keeps its forms itself: not the form's Qt parent,
    // which would make it a child widget, not a window. A form created after the main window
    // belongs to it.
    explicit TForm(TComponent *Owner);
    ~TForm() override;

    TModalResult ModalResult = mrNone;

    // Shows the form with every other window of the program blocked, and runs events until a
    // modal result is set; then hides the form and returns that result.
    TModalResult ShowModal();
    // On a modal form: ends the showing with mrCancel. On the main window: ends the event loop.
    void Close();

    bool isShowingModal() const { return m_showingModal; }
    // A modal result is set: the showing ends once the running handler has returned, and until
    // then the form takes no more input and is not painted anew.
    bool isLeaving() const override { return m_showingModal && ModalResult != mrNone; }
    QWidget *clientArea() const { return m_client; }

    // Shows the form as the main window, in its designed state.
    void showAsMainWindow();

    // For the keyboard: the buttons of the form, the default and the cancel button.
    std::vector<TButton *> buttons() const;
    TButton *defaultButton() const;
    TButton *cancelButton() const;

    static TForm *formOf(const QObject *object);

    // What a stored layout builds the form with (vcl/layout.cpp). The designed size and the
    // border take effect in applyBorderStyle(), once the controls are there; the state and the
    // position at the first showing.
    void SetClientWidth(int width) { m_clientSize.setWidth(width); }
    void SetClientHeight(int height) { m_clientSize.setHeight(height); }
    void SetBorderStyle(TFormBorderStyle style) { m_borderStyle = style; }
    void SetWindowState(TWindowState state) { m_windowState = state; }
    void SetPosition(TPosition position) { m_position = position; }
    void SetColor(TColor color);
    // Takes a control of the client area, in creation order, which is also stacking order.
    void adopt(QWidget *control);
    // The controls that Tab visits, in that order.
    void SetTabOrder(std::vector<QWidget *> order);
    void applyBorderStyle();
    // Shows the form, restored from minimized, raised and active.
    void comeToFront();
    // The person pressed on, typed into or asked to close the form while another shows modally
    // over it, where the program blocks the windows itself: the showing screen comes back. A key
    // typed there reaches the showing screen if the compositor does not hand it the keyboard.
    void usedWhileBlocked(const QKeyEvent *key);
    // A key typed into another window of the program after this form was asked to show modally,
    // before it is on screen (read together with the key that opened it): it reaches this form
    // once shown.
    void typedAhead(const QKeyEvent &key);
    // Hands the key to the form's focused control, or to the form where none has the focus.
    void sendKey(QKeyEvent &key);
    // A key typed into this form once its showing is ending (read together with the input that
    // ended it): it reaches the form that takes keys once the showing is over.
    void typedAsShowingEnds(const QKeyEvent &key);

protected:
    // Builds the form from its stored layout: its own properties, each control, the tab order,
    // the border (vcl/layout.cpp).
    void LoadLayout(std::string_view layout, const std::vector<TFieldBinding> &fields,
        const std::vector<THandlerBinding> &handlers);
    // The program showed the form (not the window system restoring or uncovering it).
    virtual void DoShow() { }
    // Runs the call once the events being handled are over, as TThread::ForceQueue does; not at
    // all once the form is gone.
    void queueCall(std::function<void()> call);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class vcl::ShowingFollower;
    friend struct TFormTestPeer; // tests/test_peers.h: the designed size, against the layout

    // What the form's controls ask of it (vcl::FormLink).
    void labelVisibilityChanged(TLabel *label) override;
    void setModalResult(TModalResult result) override { ModalResult = result; }
    bool holdBackClick(TButton *button) override;

    void prepareFirstShowing();
    QScreen *firstScreen() const;
    void centreWhereMaximized();
    // The steps of a modal showing: what came in before the form shows (false: the showing ended
    // before it began), the showing over the main window with what the window manager is told
    // (the mark of the program's requests right before it), and the hiding.
    bool readTypedAhead();
    std::uint16_t showOverOwner();
    void hideAfterShowing();
    // Runs what came in as the showing ended, each once the events being handled are over.
    void runAfterShowing();
    // The key, to the form that takes keys now: the one that shows modally once it is on screen,
    // or the main window (which keeps it for a form about to show).
    static void deliverKey(vcl::FormOwner &application, std::shared_ptr<QKeyEvent> key);
    void restoreFocus();
    void setMinimized(bool minimized);
    void followPointer();
    void sizeHappened(const vcl::windows::SizeHappening &happening);
    void sizeSettled();
    void sizeBeforeShowing();
    void fillWorkArea();
    void paintOnceAnswered();
    // The program showed the form: its size policy and, where no window manager does it, the focus.
    void placed();
    bool isRestored() const; // neither maximized, minimized nor full screen

    // How long a size stays still before it counts as settled (the end of an edge drag reaches no
    // window of the program), and how long a window manager has to maximize a window shown.
    static constexpr int SizeSettleMs = 200;
    static constexpr int PlacingMs = 1000;

    vcl::FormOwner *m_application; // the owner the form was created with
    TForm *m_owner; // the main window, for every form created after it
    QScrollArea *m_scroll = nullptr;
    QWidget *m_client = nullptr;
    std::vector<QWidget *> m_controls; // creation order, which is also stacking order
    std::vector<QWidget *> m_tabOrder;
    QPointer<QWidget> m_lastFocus;
    QTimer m_sizeKeeper;
    std::optional<vcl::windows::SizePolicy> m_sizing; // once the layout gave the designed size
    std::unique_ptr<vcl::ShowingFollower, vcl::EndFollower>
        m_follower; // while shown modally over the main window
    // The window manager's word on the maximized state, where it is read (X), once shown.
    std::unique_ptr<QAbstractNativeEventFilter> m_stateWatch;
    bool m_minimized = false;
    QSize m_clientSize;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TWindowState m_windowState = wsNormal;
    TPosition m_position = poDesigned;
    bool m_shownBefore = false;
    Qt::WindowStates m_stateLeftIn; // when the form was last hidden
    bool m_showingModal = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_typedAhead; // until shown modally
    std::vector<std::function<void()>> m_afterShowing; // what came in as the showing ended
};
