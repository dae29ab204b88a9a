// The session's end as the system reports it, one implementation for each: sessionend_posix.cpp
// (signals), sessionend_plain.cpp (nothing beyond what the window system says).
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace vcl {

// The session ending, or Ctrl+C in a terminal, ends the program as the original platform ends it
// when the user logs off: at once, after the libraries' clean-up, with exit code 0. Calls end from
// the event loop once the session ends, for as long as what is returned lives; null when there is
// nothing to watch.
std::unique_ptr<QObject> watchSessionEnd(std::function<void()> end);

} // namespace vcl
