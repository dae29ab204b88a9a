// The class library's input handling, applied to every form: while a form is shown modally no
// other window takes input (on Wayland a press there brings the modal form back), nor the form
// itself once it is leaving; a key typed ahead reaches the form shown next, or the one that takes
// keys once a showing is over; and Enter, Esc, access keys and the digits that play a board's cells
// act as the library has them act.
#pragma once

#include <QObject>
#include <functional>

class TForm;

namespace vcl {

class FormInputFilter : public QObject
{
public:
    // modalForm tells which form shows modally, if any.
    explicit FormInputFilter(std::function<TForm *()> modalForm);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<TForm *()> m_modalForm;
    bool m_blocksWindows; // Qt leaves blocking the windows to the program (Wayland)
};

} // namespace vcl
