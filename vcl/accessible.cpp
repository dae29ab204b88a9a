#include "accessible.h"

#include "translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace vcl {

namespace {

    // A notification of its window: the screen reader says its text when it appears. It has no
    // size and draws nothing, so the window looks the same to the pixel.
    class Announcement : public QWidget
    {
    public:
        explicit Announcement(QWidget *window)
            : QWidget(window)
        {
            setObjectName(QStringLiteral("vcl-announcement"));
            setAttribute(Qt::WA_TransparentForMouseEvents);
            setFocusPolicy(Qt::NoFocus);
            setGeometry(0, 0, 0, 0);
        }
    };

    QAccessibleInterface *viewFor(const QString &className, QObject *object)
    {
        // Neither class has a meta-object of its own, so Qt asks by its base's name.
        if (className != QLatin1String("QWidget"))
            return nullptr;
        if (auto *announcement = dynamic_cast<Announcement *>(object))
            return new QAccessibleWidget(announcement, QAccessible::Notification);
        // A screen is a window to the screen reader, named by its caption. The forms are the
        // program's only windows without a class of Qt's own.
        if (object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
            return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
        return nullptr;
    }

} // namespace

void installAccessibleViews()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(viewFor);
        installed = true;
    }
}

void announce(QWidget *window, std::string_view text)
{
    if (!QAccessible::isActive())
        return;
    installAccessibleViews();
    auto *notice = window->findChild<QWidget *>(
        QStringLiteral("vcl-announcement"), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Announcement(window);
    // The screen reader reads a notification when it appears: the text changes, then the
    // notification leaves and comes back.
    notice->setAccessibleName(fromAnsi(text));
    notice->hide();
    notice->show();
}

} // namespace vcl
