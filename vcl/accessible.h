// The screen reader's view of what Qt cannot see by itself: the screens as windows named by their
// captions, and announcements. (A board of cells shows itself: vcl/cellboard.h.) Qt builds these
// views only while accessibility is active, so a start-up without an accessibility bus pays for
// none of it.
#pragma once

#include <string_view>

class QWidget;

namespace vcl {

// Gives Qt the views of the screens and of the announcements; asked only once accessibility is on.
void installAccessibleViews();

// Says the text (in the program's code page) to the screen reader through a notification of the
// window, which nothing shows: it has no size and draws nothing.
void announce(QWidget *window, std::string_view text);

} // namespace vcl
