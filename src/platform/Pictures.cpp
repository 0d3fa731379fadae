#include "platform/Pictures.h"

#include "platform/Errors.h"
#include "platform/InstallHome.h"

#include <QDir>
#include <QFileInfo>

namespace orvo::platform {

QPixmap loadPictureFile(const QString& folder, const QString& windowsTail)
{
    const QString path = resolvePath(folder, windowsTail);
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!info.dir().exists())
            throw RuntimeError(kPathNotFound, QStringLiteral("Path not found: %1").arg(path));
        throw RuntimeError(kFileNotFound, QStringLiteral("File not found: %1").arg(path));
    }
    QPixmap picture(path);
    if (picture.isNull())
        throw RuntimeError(kInvalidPicture, QStringLiteral("Invalid picture: %1").arg(path));
    return picture;
}

QPixmap loadResourceBitmap(const QString& name)
{
    QPixmap picture(QStringLiteral(":/bitmaps/") + name);
    if (picture.isNull())
        throw RuntimeError(kInvalidPicture, QStringLiteral("Resource not found: %1").arg(name));
    return picture;
}

} // namespace orvo::platform
