#include "platform/InstallHome.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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
