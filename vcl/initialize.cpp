// Start-up: the toolkit set up on the display it finds, or the program ended when there is none.
#include "application.h"
#include "cellboard.h"
#include "fonts.h"
#include "keyboard.h"
#include "librarykeys.h"
#include "sessionend.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// What the toolkit says while it connects to the window system is held back. Should it find no
// platform to start on (no X server, no Wayland compositor, a platform named in QT_QPA_PLATFORM
// that cannot start), it ends with a fatal message that blames the installation: the person
// reads why instead, and the program ends with its own exit code.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void holdStartUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
            "tavroli-bushema: no display found; start it inside a desktop session "
            "or with: xvfb-run tavroli-bushema\n");
        std::fflush(nullptr);
        std::_Exit(ExitNoDisplay);
    }
    heldMessages.push_back(
        { type, context.file, context.function, context.category, context.line, text });
}

} // namespace

void TApplication::Initialize(int &argc, char **argv)
{
    if (!QApplication::instance()) {
        vcl::useOwnFontSet();
        const QtMessageHandler previous = qInstallMessageHandler(holdStartUpMessage);
        m_app = std::make_unique<QApplication>(argc, argv);
        qInstallMessageHandler(previous);
        for (const HeldMessage &held : std::exchange(heldMessages, {})) {
            const QMessageLogContext context(held.file.constData(), held.line,
                held.function.constData(), held.category.constData());
            qt_message_output(held.type, context, held.text);
        }
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // The look of the original platform; the palette is the style's own, not the desktop's.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    if (!m_inputFilter) {
        // Qt asks the filter installed last first: a blocked screen takes no key, and the board's
        // digits come before the class library's keys, to which the keypad's 7 with NumLock off
        // is Home.
        m_libraryKeys = std::make_unique<vcl::LibraryKeys>();
        qApp->installEventFilter(m_libraryKeys.get());
        m_cellDigits = std::make_unique<vcl::CellDigits>();
        qApp->installEventFilter(m_cellDigits.get());
        m_inputFilter = std::make_unique<vcl::FormInputFilter>([this] { return ModalForm(); });
        qApp->installEventFilter(m_inputFilter.get());
    }
    if (!m_sessionEnd)
        m_sessionEnd = vcl::watchSessionEnd([] { Halt(0); });
}
