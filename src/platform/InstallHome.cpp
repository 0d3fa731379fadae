#include "platform/InstallHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace orvo::platform {

namespace {

std::optional<InstallHome>& currentHome()
{
    static std::optional<InstallHome> home;
    return home;
}

} // namespace

InstallHome::InstallHome(QString root, Kind kind)
    : root_(QDir::cleanPath(QDir(root).absolutePath())), kind_(kind)
{
}

InstallHome InstallHome::locate(const QString& explicitRoot)
{
    if (!explicitRoot.isEmpty())
        return InstallHome(explicitRoot);
    const QString fromEnvironment = qEnvironmentVariable("ORVO_HOME");
    if (!fromEnvironment.isEmpty())
        return InstallHome(fromEnvironment);
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString buildHome = programDir + QStringLiteral("/home");
    if (QFileInfo(buildHome).isDir())
        return InstallHome(buildHome);
    return InstallHome(programDir + QStringLiteral("/" ORVO_DATA_FROM_BINDIR), Kind::Installed);
}

const InstallHome& InstallHome::current()
{
    auto& home = currentHome();
    if (!home)
        home = locate();
    return *home;
}

void InstallHome::setCurrent(const InstallHome& home)
{
    currentHome() = home;
}

QString InstallHome::systemDirectory() const
{
    return root_ + QStringLiteral("/system");
}

QString InstallHome::windowsDirectory() const
{
    return root_ + QStringLiteral("/windows");
}

QString resolvePath(const QString& folder, const QString& windowsTail)
{
    QString path = folder;
    const QStringList names = QString(windowsTail).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        const QString exact = path + QLatin1Char('/') + name;
        if (QFileInfo::exists(exact) || name == QLatin1String(".") || name == QLatin1String("..")) {
            path = exact;
            continue;
        }
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                         | QDir::NoDotAndDotDot);
        QString match;
        for (const QString& entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        path += QLatin1Char('/') + (match.isEmpty() ? name : match);
    }
    return path;
}

} // namespace orvo::platform
