// The class library's keyboard handling, applied to every form: Enter, Esc, access keys, the digits
// that play a board's cells, and no input to other windows while a form is shown modally.
#pragma once

#include <QObject>

namespace vcl {

class KeyboardHandler : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vcl
