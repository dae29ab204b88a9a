#include "application.h"

#include "keyboard.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <vector>

// Never destroyed: the toolkit must outlive everything that runs at the process's exit.
TApplication *Application = new TApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

namespace vcl {

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true; // offscreen, wayland, ...: Qt reports on its own
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // Qt aborts when it cannot reach the X server, so try it first.
    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb)
        return true;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool reachable = true;
    if (connect && hasError && disconnect) {
        void *connection = connect(nullptr, nullptr);
        reachable = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return reachable;
}

} // namespace vcl

bool TApplication::Initialize(int &argc, char **argv)
{
    if (!QApplication::instance()) {
        if (!vcl::displayAvailable()) {
            std::fprintf(stderr,
                "tavroli-bushema: no display found; start it inside a desktop session "
                "or with: xvfb-run tavroli-bushema\n");
            return false;
        }
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // The look of the original platform; the palette is the style's own, not the desktop's.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    if (!m_keyboard) {
        m_keyboard = std::make_unique<vcl::KeyboardHandler>();
        qApp->installEventFilter(m_keyboard.get());
    }
    return true;
}

void TApplication::SetIcon(std::string_view xpm)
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
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(lines.data()))));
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
