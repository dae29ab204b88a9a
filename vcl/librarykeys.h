// The class library's keys, on every form: Enter clicks the focused button, or else the default
// one; Esc the cancel button; a button's access key clicks it, with Alt, or alone where no text
// takes the letter typed, whatever the keyboard layout; and only a text moves its caret with the
// arrows, Page Up, Page Down, Home and End (a screen neither scrolls nor moves its focus). A key
// the library takes is claimed from Qt's shortcuts, so that it arrives as a key press.
#pragma once

#include <QObject>

namespace vcl {

// An event filter of the application, asked after the board's digits (vcl::CellDigits).
class LibraryKeys : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vcl
