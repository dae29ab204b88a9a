// The window system known only through Qt: nothing more to ask or tell it.
#include "windowsystem.h"

namespace vcl {

// Answers with defaults, empty values or no action, which leaves the forms to what Qt itself
// reports and does.
const WindowSystem &windowSystem()
{
    // Untouched defaults: a window manager runs and grants a maximize, but its own events are not
    // read.
    static const WindowSystem answers;
    return answers;
}

bool pointerButtonHeld()
{
    return false;
}

std::optional<bool> maximizedNow(const QWidget &)
{
    return std::nullopt;
}

std::unique_ptr<QAbstractNativeEventFilter> watchMaximized(
    const QWidget &, std::function<void(bool)>)
{
    return nullptr;
}

void setApartFromTaskBar(const QWidget &) { }

void showOwned(QWidget &window, const QWidget &)
{
    window.show();
}

void setNameApart(QWidget &, bool) { }

void activateAsUser(const QWidget &) { }

bool iconify(const QWidget &)
{
    // False hands the minimize back to the toolkit's own request.
    return false;
}

void takeFocus(const QWidget &) { }

void directKeysTo(const QWidget *) { }

std::uint16_t markRequests()
{
    // Any value serves, since watchShowing below ignores its mark.
    return 0;
}

std::unique_ptr<QAbstractNativeEventFilter> watchShowing(
    const QWidget &, const QWidget &, std::uint16_t, std::function<bool(const windows::XNotice &)>)
{
    return nullptr;
}

} // namespace vcl
