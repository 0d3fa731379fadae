#include "platform/Programs.h"

#include <QCoreApplication>
#include <QProcess>

namespace orvo::platform {

namespace {
ProgramStarter& installedStarter()
{
    static ProgramStarter starter;
    return starter;
}

constexpr auto kHelpViewer = "Winhlp32.exe ";
} // namespace

bool startProgram(const QString& commandLine)
{
    // The help viewer is the only program the dictionary starts.
    if (!commandLine.startsWith(QLatin1String(kHelpViewer), Qt::CaseInsensitive))
        return false;
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList arguments = {QStringLiteral("help"), commandLine.mid(qsizetype(qstrlen(kHelpViewer)))};
    if (const auto& starter = installedStarter())
        return starter(program, arguments);
    return QProcess::startDetached(program, arguments);
}

ProgramStarter setProgramStarter(ProgramStarter starter)
{
    return std::exchange(installedStarter(), std::move(starter));
}

} // namespace orvo::platform
