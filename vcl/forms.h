// Forms: top-level windows built from a stored layout, shown as the main window or modally.
#pragma once

#include "controls.h"
#include "system.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class QScrollArea;

enum TFormBorderStyle { bsSizeable, bsSingle };
enum TWindowState { wsNormal, wsMaximized };
enum TPosition { poDesigned, poDefault, poScreenCenter };

// Ties a component of the stored layout to the form's member of the same name.
struct TFieldBinding
{
    std::string name;
    std::function<bool(QObject *)> assign;
};

template <class T> TFieldBinding Field(const char *name, T *&field)
{
    return { name, [&field](QObject *component) {
                field = dynamic_cast<T *>(component);
                return field != nullptr;
            } };
}

// Ties an event named in the stored layout to a method of the form.
struct THandlerBinding
{
    std::string name;
    std::variant<TNotifyEvent, TMouseMoveEvent> handler;
};

template <class F> THandlerBinding Handler(const char *name, F *form, void (F::*method)(TObject *))
{
    return { name, TNotifyEvent([form, method](TObject *sender) { (form->*method)(sender); }) };
}

template <class F>
THandlerBinding Handler(
    const char *name, F *form, void (F::*method)(TObject *, TShiftState, int, int))
{
    return { name,
        TMouseMoveEvent([form, method](TObject *sender, TShiftState shift, int x, int y) {
            (form->*method)(sender, shift, x, y);
        }) };
}

class TForm : public QWidget
{
public:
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
    // A label over earlier controls was shown or hidden: what lay under it must be redrawn.
    void labelVisibilityChanged(TLabel *label);

protected:
    void LoadLayout(std::string_view layout, const std::vector<TFieldBinding> &fields,
        const std::vector<THandlerBinding> &handlers);

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void prepareFirstShowing();
    void restoreFocus();
    void setMinimized(bool minimized);
    void comeToFront();
    void followPointer();
    void keepDesignedSize();

    TForm *m_owner; // the main window, for every form created after it
    QScrollArea *m_scroll = nullptr;
    QWidget *m_client = nullptr;
    std::vector<QWidget *> m_controls; // creation order, which is also stacking order
    std::vector<QWidget *> m_tabOrder;
    QPointer<QWidget> m_lastFocus;
    QTimer m_sizeKeeper;
    bool m_minimized = false;
    QSize m_clientSize;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TWindowState m_windowState = wsNormal;
    TPosition m_position = poDesigned;
    bool m_shownBefore = false;
    bool m_showingModal = false;
};
