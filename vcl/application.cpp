#include "application.h"

#include "fonts.h"
#include "keyboard.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleFactory>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Never destroyed: the toolkit must outlive everything that runs at the process's exit.
TApplication *Application = new TApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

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

// The session ending (SIGTERM, SIGHUP) or Ctrl+C in a terminal (SIGINT) ends the program as the
// original platform ends it when the user logs off: at once, after the libraries' clean-up, with
// exit code 0. The handler only wakes the event loop, which does the rest.
int endSignalPipe[2] = { -1, -1 };

void wakeOnEndSignal(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(endSignalPipe[1], &byte, 1);
}

} // namespace

void TApplication::endWithTheSession()
{
    if (m_sessionEnd || pipe2(endSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto notifier = std::make_unique<QSocketNotifier>(endSignalPipe[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, [] { Halt(0); });
    m_sessionEnd = std::move(notifier);
    struct sigaction action = {};
    action.sa_handler = wakeOnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGTERM, SIGHUP, SIGINT })
        sigaction(signal, &action, nullptr);
}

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
        m_inputFilter = std::make_unique<vcl::FormInputFilter>([this] { return ModalForm(); });
        qApp->installEventFilter(m_inputFilter.get());
    }
    endWithTheSession();
}

void TApplication::SetIcon(std::string_view xpm, std::span<const vcl::IconPicture> larger)
{
    // The picture's quoted rows, handed to the built-in XPM reader directly: reading it as a
    // file would load every image format plugin to find one that knows XPM.
    std::vector<std::string> rows;
    for (size_t open = xpm.find('"'); open != std::string_view::npos;
         open = xpm.find('"', open + 1)) {
        const size_t close = xpm.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        rows.emplace_back(xpm.substr(open + 1, close - open - 1));
        open = close;
    }
    std::vector<const char *> lines;
    for (const std::string &row : rows)
        lines.push_back(row.c_str());
    QIcon icon(QPixmap::fromImage(QImage(lines.data())));
    for (const vcl::IconPicture &picture : larger) {
        // Read where they lie, already in the pixmaps' own format: nothing to decode or convert.
        const QImage image(reinterpret_cast<const uchar *>(picture.pixels), picture.size,
            picture.size, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

void TApplication::SetDesktopEntry(std::string_view id)
{
    const QString name = QString::fromUtf8(id.data(), qsizetype(id.size()));
    QGuiApplication::setDesktopFileName(name);
    // Qt's X11 plugin takes the class from the application name; the instance stays the name
    // the program was started by.
    QCoreApplication::setApplicationName(name);
}

void TApplication::Run()
{
    if (TForm *main = MainForm()) {
        main->showAsMainWindow();
        QApplication::exec();
    }
}

void TApplication::Terminate()
{
    QCoreApplication::exit(0); // not quit(), which asks every window to close first
}

TForm *TApplication::ModalForm() const
{
    TForm *modal = nullptr;
    for (const CreatedForm &created : m_forms) {
        if (created.form->isShowingModal())
            modal = created.form.get();
    }
    return modal;
}

void TApplication::DestroyForms()
{
    while (!m_forms.empty()) {
        const std::function<void()> forget = std::move(m_forms.back().forget);
        m_forms.pop_back();
        forget();
    }
}

void Halt(int ExitCode)
{
    Application->DestroyForms();
    std::fflush(nullptr);
    std::exit(ExitCode);
}
