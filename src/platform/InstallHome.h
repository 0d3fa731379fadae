#pragma once

#include <QString>

namespace orvo::platform {

// The folders the program works in. A source checkout keeps them under build/home:
//   <home>/          the program's folder: histories, Abbr1.txt, help, Pictures/
//   <home>/system/   the system directory: the dictionary database Win2sys.dll
//   <home>/windows/  the Windows directory: Fonts/ZD3.ttf and Fonts/symbol.ttf
class InstallHome {
public:
    explicit InstallHome(QString root);

    // The home named by --home, else by ORVO_HOME, else the "home" folder beside the executable.
    static InstallHome locate(const QString& explicitRoot = {});

    // The home the running program uses; set once at start-up.
    static const InstallHome& current();
    static void setCurrent(const InstallHome& home);

    QString root() const { return root_; }
    QString programFolder() const { return root_; }
    QString systemDirectory() const;
    QString windowsDirectory() const;

private:
    QString root_;
};

// Joins a folder and a Windows-style tail such as "\Pictures\about.bmp". Backslashes become the
// platform's separator, and each name that does not exist exactly is matched without regard to case
// inside its folder (the names were case-insensitive where the files were first laid out).
QString resolvePath(const QString& folder, const QString& windowsTail);

} // namespace orvo::platform
