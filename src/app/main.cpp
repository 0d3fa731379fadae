#include "app/DumpCommand.h"
#include "app/LookupCommand.h"
#include "app/MainWindowLifecycle.h"
#include "app/SayCommand.h"
#include "app/Tamil99Command.h"
#include "frame/HelpWindow.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "platform/InstallHome.h"
#include "platform/MediaPlayer.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <memory>

namespace {

bool hasScreen()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The command-line modes write nothing to standard error but their own messages: Qt's notes about the
// session (no XDG_RUNTIME_DIR under ssh or cron, the offscreen platform) are not the caller's business.
// Our own logging categories still go through.
QtMessageHandler qtHandler = nullptr;

void ownMessagesOnly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool ours = context.category && qstrncmp(context.category, "orvo.", 5) == 0;
    if (ours || type == QtFatalMsg)
        qtHandler(type, context, message);
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvo e-Dictionary, English and Tamil."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption homeOption(
        QStringLiteral("home"),
        QStringLiteral("Installation home (default: $ORVO_HOME, else the home folder beside the program, "
                       "else the installed data folder)."),
        QStringLiteral("DIR"));
    parser.addOption(homeOption);
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("Optional: \"lookup [--json] [--all] [--extended | --tamil] [--] [WORD... | -]\" looks words "
                       "up and prints them; \"dump [--json]\" writes the whole dictionary; \"tamil99 [--codes] KEYS\" "
                       "types KEYS on the Tamil99 layout; \"say [--output FILE] WORD...\" plays a word's "
                       "pronunciation or writes its clip; \"help PATH\" shows a help document."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);

    // Parsed before anything is started, so that a wrong option is a usage error (2) whether or not there
    // is a display.
    if (!parser.parse(argumentsOf(argc, argv))) {
        std::fprintf(stderr, "orvo-dictionary: %s (see --help)\n", qPrintable(parser.errorText()));
        return 2;
    }
    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    const bool printsOnly = parser.isSet(helpOption) || parser.isSet(versionOption) || command == QLatin1String("dump");
    const bool commandLine = printsOnly || command == QLatin1String("lookup") || command == QLatin1String("tamil99")
                             || command == QLatin1String("say");
    if (!command.isEmpty() && !commandLine && command != QLatin1String("help")) {
        std::fprintf(stderr, "orvo-dictionary: unknown command \"%s\" (see --help)\n", qPrintable(command));
        return 2;
    }
    if (commandLine)
        qtHandler = qInstallMessageHandler(ownMessagesOnly);

    // The command-line modes drive the real window and box without showing them.
    if (command == QLatin1String("lookup") || command == QLatin1String("tamil99") || command == QLatin1String("say"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    orvo::platform::chooseMediaBackend();

    std::unique_ptr<QCoreApplication> app;
    if (printsOnly) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else if (!hasScreen()) {
        std::fprintf(stderr, "orvo-dictionary: no display to open the window on "
                             "(start it from a desktop session, or under xvfb-run -a)\n");
        return 2;
    } else {
        app = std::make_unique<QApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("orvo-dictionary"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVO_VERSION));
    if (parser.isSet(helpOption))
        parser.showHelp(0);
    if (parser.isSet(versionOption))
        parser.showVersion();

    orvo::platform::InstallHome::setCurrent(orvo::platform::InstallHome::locate(parser.value(homeOption)));

    if (command == QLatin1String("dump"))
        return orvo::app::runDumpCommand(arguments.mid(1));
    orvo::resources::init();
    if (command == QLatin1String("lookup"))
        return orvo::app::runLookupCommand(arguments.mid(1));
    if (command == QLatin1String("tamil99"))
        return orvo::app::runTamil99Command(arguments.mid(1));
    if (command == QLatin1String("say"))
        return orvo::app::runSayCommand(arguments.mid(1));
    if (command == QLatin1String("help")) {
        if (arguments.size() != 2) {
            std::fprintf(stderr, "usage: orvo-dictionary help PATH\n");
            return 2;
        }
        orvo::frame::HelpWindow help;
        help.openDocument(arguments.at(1));
        help.show();
        return QApplication::exec();
    }

    orvo::frame::MainWindow window;
    if (const int failed = orvo::app::startMainWindow(window))
        return failed;
    const int code = QApplication::exec();
    return code != 0 ? code : orvo::programState().exitCode;
}
