#include "commandline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace vcl {

namespace {

    // What QGuiApplication, QApplication and the X11 platform plugin of Qt 6.4 take out of the
    // command line themselves; they are no mistake of the user's. Each may be written with one
    // dash or two.
    constexpr const char *QtOptionsWithValue[] = {
        "platform",
        "platformpluginpath",
        "platformtheme",
        "plugin",
        "qwindowgeometry",
        "qwindowicon",
        "qwindowtitle",
        "session",
        "style",
        "stylesheet",
        "qmljsdebugger",
        "display",
        "geometry",
        "title",
        "icon",
        "name",
        "visual",
    };
    constexpr const char *QtFlags[]
        = { "reverse", "widgetcount", "testability", "nograb", "dograb" };

    void print(std::FILE *stream, const QString &text)
    {
        std::fputs(text.toLocal8Bit().constData(), stream);
    }

    // Qt's own options are taken and left to Qt, unlisted in the help.
    void addQtOptions(QCommandLineParser &parser)
    {
        for (const char *option : QtOptionsWithValue) {
            QCommandLineOption qt(QString::fromLatin1(option), QString(), "value");
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
        for (const char *option : QtFlags) {
            QCommandLineOption qt(QString::fromLatin1(option));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
    }

    // What is wrong with the arguments, or nothing.
    QString argumentsError(QCommandLineParser &parser, int argc, char **argv)
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (!parser.parse(arguments))
            return parser.errorText();
        if (!parser.positionalArguments().isEmpty())
            return QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        return {};
    }

} // namespace

CommandLine readCommandLine(int argc, char **argv, const ProgramInfo &program)
{
    if (argc < 2)
        return CommandLine::Run; // started from a menu: nothing to read, nothing to pay for

    const QString name = QString::fromLocal8Bit(program.name);
    QCommandLineParser parser;
    // Qt's options have a single dash and long names (-platform xcb), so every option does.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromLocal8Bit(program.description));
    const QCommandLineOption help({ "h", "help" }, "Show this help and exit.");
    const QCommandLineOption version({ "v", "version" }, "Show the version and exit.");
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    if (const QString error = argumentsError(parser, argc, argv); !error.isEmpty()) {
        print(stderr, QString("%1: %2\nTry '%1 --help' for more information.\n").arg(name, error));
        return CommandLine::Bad;
    }

    if (parser.isSet(help)) {
        // Without an application object Qt cannot know the program's name.
        QString text = parser.helpText().replace("<executable_name>", name);
        text += QString("\nQt's own options (-platform, -display, -style, ...) are taken as well.\n"
                        "The keys, the exit codes and the fonts: man 6 %1\n")
                    .arg(name);
        print(stdout, text);
        return CommandLine::Answered;
    }
    if (parser.isSet(version)) {
        print(stdout, QString("%1 %2\n").arg(name, QString::fromLocal8Bit(program.version)));
        return CommandLine::Answered;
    }
    return CommandLine::Run;
}

} // namespace vcl
