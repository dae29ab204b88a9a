// The digits that play a board's cells (TBoardCells::Digits) on the screen they are typed on,
// wherever the focus is there: the main row's digits and the keypad's, NumLock on or off. A text
// keeps the digits typed into it; with Ctrl or Alt a digit plays nothing.
#pragma once

#include <QObject>

namespace vcl {

// An event filter of the application, asked after the one that blocks screens
// (vcl::FormInputFilter) and before the class library's keys (vcl::LibraryKeys): to those the
// keypad's keys with NumLock off are caret keys.
class CellDigits : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vcl
