#include "platform/InstallHome.h"
#include "platform/Settings.h"
#include "platform/UserFiles.h"
#include "support/TempDir.h"
#include "support/TestHome.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace orvo::platform;

TEST(InstallHome, FoldersSitUnderTheRoot)
{
    const InstallHome home(QStringLiteral("/opt/orvo/"));
    EXPECT_EQ(home.programFolder(), QStringLiteral("/opt/orvo"));
    EXPECT_EQ(home.systemDirectory(), QStringLiteral("/opt/orvo/system"));
    EXPECT_EQ(home.windowsDirectory(), QStringLiteral("/opt/orvo/windows"));
}

TEST(InstallHome, ExplicitRootWinsOverTheEnvironment)
{
    qputenv("ORVO_HOME", "/from/environment");
    EXPECT_EQ(InstallHome::locate(QStringLiteral("/explicit")).root(), QStringLiteral("/explicit"));
    EXPECT_EQ(InstallHome::locate().root(), QStringLiteral("/from/environment"));
    qunsetenv("ORVO_HOME");
}

TEST(ResolvePath, ExactNamesWinAndOtherCasesAreFoundInTheirFolder)
{
    orvo::testing::TempDir dir;
    dir.write(QStringLiteral("Pictures/_Up.bmp"), "up");
    dir.write(QStringLiteral("Pictures/x up.bmp"), "x");
    dir.write(QStringLiteral("Pictures/X UP.bmp"), "X");

    EXPECT_EQ(resolvePath(dir.path(), QStringLiteral("\\Pictures\\_up.bmp")), dir.path() + "/Pictures/_Up.bmp");
    EXPECT_EQ(resolvePath(dir.path(), QStringLiteral("\\pictures\\X UP.bmp")), dir.path() + "/Pictures/X UP.bmp");
    EXPECT_EQ(resolvePath(dir.path(), QStringLiteral("\\Pictures\\x up.bmp")), dir.path() + "/Pictures/x up.bmp");
    // A missing file keeps the name it was asked for, so that opening it reports "not found".
    EXPECT_EQ(resolvePath(dir.path(), QStringLiteral("\\Pictures\\none.bmp")), dir.path() + "/Pictures/none.bmp");
}

TEST(Settings, DatabasePasswordComesFromTheEnvironmentWhenSet)
{
    qunsetenv("ORVO_DB_PASSWORD");
    EXPECT_EQ(databaseConnectString(), QStringLiteral(";pwd=zulop"));
    qputenv("ORVO_DB_PASSWORD", "other");
    EXPECT_EQ(databaseConnectString(), QStringLiteral(";pwd=other"));
    // The password stays one value: never read as more parts of the connect string.
    qputenv("ORVO_DB_PASSWORD", "zulop;junk");
    EXPECT_EQ(databaseConnectString(), QStringLiteral(";pwd={zulop;junk}"));
    qputenv("ORVO_DB_PASSWORD", "{a}b");
    EXPECT_EQ(databaseConnectString(), QStringLiteral(";pwd={{a}}b}"));
    qunsetenv("ORVO_DB_PASSWORD");
}

TEST(InstallHome, WithoutAHomeBesideTheProgramTheInstalledDataFolderIsUsed)
{
    // The test program's folder holds no "home": it stands where an installed program would.
    qunsetenv("ORVO_HOME");
    const InstallHome home = InstallHome::locate();
    EXPECT_TRUE(home.isInstalled());
    EXPECT_TRUE(home.root().endsWith(QStringLiteral("/share/orvo-dictionary"))) << home.root().toStdString();
    EXPECT_FALSE(InstallHome::locate(QStringLiteral("/explicit")).isInstalled());
}

// A home the user owns keeps what the program writes; an installed one sends it to the user's folder,
// which is made when a file is to be written there, not when one is only looked for.
TEST(UserFiles, WritesGoToTheOwnHomeOrToTheUsersFolder)
{
    orvo::testing::UserDataHome user;
    orvo::testing::TempDir dir;
    struct Case {
        InstallHome::Kind kind;
        bool shared;
    };
    for (const Case& c : {Case{InstallHome::Kind::Own, false}, Case{InstallHome::Kind::Installed, true}}) {
        const InstallHome home(dir.path(), c.kind);
        InstallHome::setCurrent(home);
        EXPECT_EQ(homeIsShared(home), c.shared);
        const QString folder = c.shared ? user.programFolder() : dir.path();
        EXPECT_EQ(writableFolder(), folder);
        EXPECT_EQ(QFileInfo(folder).isDir(), !c.shared);
        EXPECT_EQ(writableFilePath(QStringLiteral("\\Wave.mp3")), folder + QStringLiteral("/Wave.mp3"));
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    InstallHome::setCurrent(InstallHome(QStringLiteral(ORVO_BINARY_DIR "/home")));
}

TEST(UserFiles, AHomeTheUserCannotWriteIsShared)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write every folder";
    orvo::testing::TempDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(homeIsShared(InstallHome(dir.path())));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(homeIsShared(InstallHome(dir.path())));
}
