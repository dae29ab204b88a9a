// Whether the program runs natively under a Wayland compositor, as Qt reports it.
#pragma once

#include <QGuiApplication>
#include <QLatin1String>

namespace vcl {

inline bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace vcl
