#pragma once

#include <QString>

namespace orvo::platform {

// The folders the program works in. A source checkout keeps them under build/home, an installed
// program under <prefix>/share/orvo-dictionary:
//   <home>/          the program's folder: histories, Abbr1.txt, help, Pictures/
//   <home>/system/   the system directory: the dictionary database Win2sys.dll
//   <home>/windows/  the Windows directory: Fonts/ZD3.ttf and Fonts/symbol.ttf
// An installed home is shared by every user of the machine: the program only reads it (UserFiles.h).
class InstallHome {
public:
    enum class Kind { Own, Installed };

    explicit InstallHome(QString root, Kind kind = Kind::Own);

    // The home named by --home, else by ORVO_HOME, else the "home" folder beside the executable (a
    // build tree), else the installed data folder, found from the executable's folder by the relative
    // path set when the program was configured.
    static InstallHome locate(const QString& explicitRoot = {});

    // The home the running program uses; set once at start-up.
    static const InstallHome& current();
    static void setCurrent(const InstallHome& home);

    QString root() const { return root_; }
    QString programFolder() const { return root_; }
    QString systemDirectory() const;
    QString windowsDirectory() const;
    bool isInstalled() const { return kind_ == Kind::Installed; }

private:
    QString root_;
    Kind kind_;
};

// Joins a folder and a Windows-style tail such as "\Pictures\about.bmp". Backslashes become the
// platform's separator, and each name that does not exist exactly is matched without regard to case
// inside its folder (the names were case-insensitive where the files were first laid out).
QString resolvePath(const QString& folder, const QString& windowsTail);

} // namespace orvo::platform
