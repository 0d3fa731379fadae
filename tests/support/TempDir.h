#pragma once

#include <QString>
#include <QTemporaryDir>

namespace orvo::testing {

// A temporary folder that lives for one test; files are written into it by name.
class TempDir {
public:
    TempDir();
    // A folder whose name starts with the given words (spaces included), e.g. "orvo home".
    explicit TempDir(const QString& namePrefix);
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Writes bytes to a file in the folder (creating sub-folders) and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

} // namespace orvo::testing
