// Key positions from the key codes that X and Wayland report alike: the evdev code plus 8.
#include "keyposition.h"
#include "testseams.h"

#include <QGuiApplication>
#include <cstring>

namespace vcl {

namespace {

    bool offscreenCodesAreX = false;

} // namespace

void setOffscreenKeyCodesAreX(bool areX)
{
    offscreenCodesAreX = areX;
}

bool keyPositionsKnown()
{
    // Looked up once, at the first call, and kept: a call before the application exists would fix
    // it at false. The offscreen switch below is read at each call, so it can change later.
    static const bool known = [] {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
    }();
    return known
        || (offscreenCodesAreX && QGuiApplication::platformName() == QLatin1String("offscreen"));
}

QChar letterAtKey(quint32 nativeScanCode)
{
    if (!keyPositionsKnown())
        return {};
    static constexpr struct
    {
        quint32 first;
        const char *letters;
    } rows[] = { { 24, "QWERTYUIOP" }, { 38, "ASDFGHJKL" }, { 52, "ZXCVBNM" } };
    for (const auto &row : rows) {
        // Code 40 lies in the row starting at 38, at index 2: D. Code 34 is past the first row's
        // last, 33, and gives none.
        if (nativeScanCode >= row.first && nativeScanCode < row.first + std::strlen(row.letters))
            return QLatin1Char(row.letters[nativeScanCode - row.first]);
    }
    return {};
}

} // namespace vcl
