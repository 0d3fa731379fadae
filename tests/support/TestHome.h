#pragma once

#include "support/TempDir.h"

#include <QStringList>

class QListWidget;

namespace orvo::testing {

// An installation home in a temporary folder: the build's pictures and fonts, a small dictionary with
// the given settings, and the two history files. It becomes the current home while it lives.
class TestHome {
public:
    struct Options {
        QString language = QStringLiteral("E");
        QString sound = QStringLiteral("N");
        QString search = QStringLiteral("P");
    };

    TestHome();
    explicit TestHome(const Options& options);
    // The same in a folder whose name starts with folderName (which may hold spaces).
    TestHome(const Options& options, const QString& folderName);
    ~TestHome();

    QString path() const { return dir_.path(); }
    QString programFile(const QString& name) const { return dir_.filePath(name); }
    QString databasePath() const;

    void writeHistory(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    void remove(const QString& name) const;

private:
    TempDir dir_;
};

// The user's data folder ($XDG_DATA_HOME) in a temporary folder while it lives, so that no test
// reads or writes the real one.
class UserDataHome {
public:
    UserDataHome();
    ~UserDataHome();
    UserDataHome(const UserDataHome&) = delete;
    UserDataHome& operator=(const UserDataHome&) = delete;
    // The program's folder in it: <XDG_DATA_HOME>/orvo-dictionary.
    QString programFolder() const;
    QByteArray readFile(const QString& name) const;

private:
    TempDir dir_;
    QByteArray saved_;
    bool wasSet_;
};

// The texts of a list's items, in order.
QStringList listedItems(const QListWidget* list);

// Records the plain messages shown while it lives instead of showing them.
class PlainMessageRecorder {
public:
    PlainMessageRecorder();
    ~PlainMessageRecorder();
    QStringList messages;
};

} // namespace orvo::testing
