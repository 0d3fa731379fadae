#include "platform/UserFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvo::platform {

QString userDataFolder()
{
    // The folder's name is the program's, whatever the running executable calls itself (a test
    // program shares the same folder).
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/orvo-dictionary");
}

bool homeIsShared(const InstallHome& home)
{
    return home.isInstalled() || !QFileInfo(home.programFolder()).isWritable();
}

QString writableFolder()
{
    const InstallHome& home = InstallHome::current();
    return homeIsShared(home) ? userDataFolder() : home.programFolder();
}

QString writableFilePath(const QString& windowsTail)
{
    const QString folder = writableFolder();
    QDir().mkpath(folder);
    return resolvePath(folder, windowsTail);
}

} // namespace orvo::platform
