#include "lookup/History.h"

#include "platform/Ansi.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orvo::lookup {

using platform::RuntimeError;

QStringList readHistoryFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        throw RuntimeError(info.dir().exists() ? platform::kFileNotFound : platform::kPathNotFound,
                           QStringLiteral("File not found: %1").arg(path));
    }
    // Only a plain file: a folder cannot be read, a device or a pipe could give bytes without end or
    // none at all.
    if (!info.isFile()) {
        throw RuntimeError(platform::kPathFileAccess,
                           info.isDir() ? QStringLiteral("The search history %1 is a folder, not a file.").arg(path)
                                        : QStringLiteral("The search history %1 is not a plain file.").arg(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(platform::kPermissionDenied, QStringLiteral("Permission denied: %1").arg(path));
    const QByteArray bytes = file.read(kLargestHistoryFile + 1);
    if (bytes.size() > kLargestHistoryFile) {
        throw RuntimeError(platform::kPathFileAccess,
                           QStringLiteral("The search history %1 is larger than %2 KB; it was left as it is.")
                               .arg(path)
                               .arg(kLargestHistoryFile / 1024));
    }
    QStringList entries;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && bytes.at(lineEnd - 1) == '\r')
            --lineEnd;
        entries << platform::fromAnsi(bytes.mid(start, lineEnd - start));
        start = end + 1;
    }
    return entries;
}

void writeHistoryFile(const QString& path, const QStringList& entries)
{
    QByteArray bytes;
    for (const QString& entry : entries)
        bytes += platform::toAnsi(entry) + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw RuntimeError(platform::kPermissionDenied,
                           QStringLiteral("Cannot save the search history to %1: %2").arg(path, file.errorString()));
    }
}

} // namespace orvo::lookup
