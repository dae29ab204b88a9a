// The window system known only through Qt: nothing more to ask or tell it.
#include "windowsystem.h"

namespace vcl {

bool pointerButtonHeld()
{
    return false;
}

void setOwnerOnX(const QWidget &, const QWidget &) { }

void setNameApartOnX(const QWidget &, bool) { }

WId clickedWindow(const QByteArray &, const void *)
{
    return 0;
}

void activateAsUser(const QWidget &) { }

std::unique_ptr<QAbstractNativeEventFilter> watchMinimizing(
    const QWidget &, const QWidget &, std::function<void()>, std::function<void()>)
{
    return nullptr;
}

bool watchesMinimizing()
{
    return false;
}

} // namespace vcl
