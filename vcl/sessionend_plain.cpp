// No session's end beyond what the window system says: the main window's closing ends the program.
#include "sessionend.h"

namespace vcl {

std::unique_ptr<QObject> watchSessionEnd(std::function<void()>)
{
    return nullptr;
}

} // namespace vcl
