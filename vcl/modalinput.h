// Input while a form is shown modally, applied to every form: no other window takes input (on
// Wayland a press there brings the modal form back), nor the form itself once it is leaving; a key
// typed ahead reaches the form shown next, or the one that takes keys once a showing is over. What
// the keys do is the board's (vcl/cellboard.h) and the class library's (vcl/librarykeys.h).
#pragma once

#include <QObject>
#include <functional>

class TForm;

namespace vcl {

// An event filter of the application, asked before those that give the keys their meaning.
class FormInputFilter : public QObject
{
public:
    // modalForm tells which form shows modally, if any.
    explicit FormInputFilter(std::function<TForm *()> modalForm);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the event stops here while `modal` shows modally; `input` from the person's hands,
    // or else one of the events Qt blocks with input.
    bool stopsWhileModal(TForm &form, TForm &modal, QEvent &event, bool input) const;

    std::function<TForm *()> m_modalForm;
    bool m_blocksWindows; // Qt leaves blocking the windows to the program (Wayland)
};

} // namespace vcl
