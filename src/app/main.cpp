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
#include <cstring>
#include <memory>

namespace {

// Commands that print and end need no screen: they run without opening the window system.
bool needsNoWindow(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--version", "-v", "--help", "-h"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// The command word, if any: the first argument that is neither an option nor the value of --home.
const char* commandWord(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--home") == 0) {
            ++i;
            continue;
        }
        if (argv[i][0] != '-')
            return argv[i];
    }
    return "";
}

bool hasScreen()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    // The command-line modes drive the real window and box without showing them.
    const char* command = commandWord(argc, argv);
    if (std::strcmp(command, "lookup") == 0 || std::strcmp(command, "tamil99") == 0 || std::strcmp(command, "say") == 0)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    orvo::platform::chooseMediaBackend();

    std::unique_ptr<QCoreApplication> app;
    if (needsNoWindow(argc, argv)) {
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

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvo e-Dictionary, English and Tamil."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption homeOption(
        QStringLiteral("home"),
        QStringLiteral("Installation home (default: $ORVO_HOME, else the home folder beside the program)."),
        QStringLiteral("DIR"));
    parser.addOption(homeOption);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("Optional: \"lookup [--json] [--extended | --tamil] WORD...\" looks words up and prints them; "
                                                "\"tamil99 [--codes] KEYS\" types KEYS on the Tamil99 layout; "
                                                "\"say [--output FILE] WORD...\" plays a word's pronunciation or writes its clip; "
                                                "\"help PATH\" shows a help document."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.process(*app);
    const QStringList arguments = parser.positionalArguments();

    orvo::platform::InstallHome::setCurrent(orvo::platform::InstallHome::locate(parser.value(homeOption)));

    orvo::resources::init();
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("lookup"))
        return orvo::app::runLookupCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("tamil99"))
        return orvo::app::runTamil99Command(arguments.mid(1));
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("say"))
        return orvo::app::runSayCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("help")) {
        if (arguments.size() != 2) {
            std::fprintf(stderr, "usage: orvo-dictionary help PATH\n");
            return 2;
        }
        orvo::frame::HelpWindow help;
        help.openDocument(arguments.at(1));
        help.show();
        return QApplication::exec();
    }
    if (!arguments.isEmpty()) {
        std::fprintf(stderr, "orvo-dictionary: unknown command \"%s\" (see --help)\n", qPrintable(arguments.first()));
        return 2;
    }

    orvo::frame::MainWindow window;
    if (const int failed = orvo::app::startMainWindow(window))
        return failed;
    const int code = QApplication::exec();
    return code != 0 ? code : orvo::programState().exitCode;
}
