// Start-up: the toolkit set up on the display it finds, or the program ended when there is none.
#include "application.h"
#include "celldigits.h"
#include "fonts.h"
#include "librarykeys.h"
#include "modalinput.h"
#include "sessionend.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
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

// The style the person named, as Qt takes it: the command line's last -style NAME or -style=NAME
// (with one dash or two), else QT_STYLE_OVERRIDE. Read before Qt takes its options out of argv.
QString namedStyle(int argc, char **argv)
{
    QString named;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == "-style" && i + 1 < argc)
            named = QString::fromLocal8Bit(argv[++i]);
        else if (argument.starts_with("-style="))
            named = QString::fromLocal8Bit(argument.substr(7));
    }
    return named.isEmpty() ? qEnvironmentVariable("QT_STYLE_OVERRIDE") : named;
}

} // namespace

void TApplication::Initialize(int &argc, char **argv)
{
    const QString style = namedStyle(argc, argv);
    if (!QApplication::instance()) {
        vcl::useOwnFontSet();
        const QtMessageHandler previous = qInstallMessageHandler(holdStartUpMessage);
        // A desktop's platform theme that asks as it starts (qt6ct's) then sets no style sheet,
        // palette or font on the program: those would restyle what the layouts fix, the screens'
        // colours, the text box's frame and the buttons' captions, on every screen made later.
        QGuiApplication::setDesktopSettingsAware(false);
        m_app = std::make_unique<QApplication>(argc, argv);
        QGuiApplication::setDesktopSettingsAware(true);
        qInstallMessageHandler(previous);
        for (const HeldMessage &held : std::exchange(heldMessages, {})) {
            const QMessageLogContext context(held.file.constData(), held.line,
                held.function.constData(), held.category.constData());
            qt_message_output(held.type, context, held.text);
        }
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // The look of the original platform: its style and its palette, not the desktop's. A style the
    // person named that Qt found draws what the layouts leave to a style (the buttons' faces, the
    // scroll bars) in that palette: the frames the palette shades stay as designed.
    if (std::unique_ptr<QStyle> windows { QStyleFactory::create(QStringLiteral("Windows")) }) {
        const QPalette palette = windows->standardPalette();
        if (style.isEmpty() || QApplication::style()->name().compare(style, Qt::CaseInsensitive))
            QApplication::setStyle(windows.release());
        QApplication::setPalette(palette);
    }
    // -stylesheet's, for the same reason, before any widget is made.
    qApp->setStyleSheet(QString());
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
