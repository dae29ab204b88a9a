// The floor for this toolkit: a bare Qt 6 Widgets program with one maximized window, a label
// and three buttons, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xDC, 0x0C)); // same background as the game
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral("Label"), &window);
    label.move(10, 42);
    QPushButton ok(QStringLiteral("OK"), &window);
    ok.setGeometry(544, 187, 63, 22);
    QPushButton cancel(QStringLiteral("Cancel"), &window);
    cancel.setGeometry(544, 252, 81, 22);
    cancel.setShortcut(Qt::Key_Escape); // as the game's Cancel, so both can be left alike
    QObject::connect(&cancel, &QPushButton::clicked, &app, &QApplication::quit);
    QPushButton help(QStringLiteral("Help"), &window);
    help.setGeometry(544, 317, 63, 22);
    window.resize(800, 553);
    window.showMaximized();
    return app.exec();
}
