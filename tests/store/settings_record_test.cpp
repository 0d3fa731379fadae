#include "platform/InstallHome.h"
#include "store/Database.h"
#include "store/DictionaryWriter.h"
#include "store/SettingsRecord.h"
#include "support/TempDir.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::store;

namespace {

Database dictionaryWithOptions(const orvo::testing::TempDir& dir, const SettingLetters& letters)
{
    const QString path = dir.filePath("Win2sys.dll");
    {
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.addWord(QStringLiteral("bank1"), QStringLiteral("<E>x"), 1);
        writer.setOptions(letters.language, letters.sound, letters.search);
        writer.finish();
    }
    return Database::open(path, false, false, QStringLiteral(";pwd=zulop"));
}

} // namespace

// Each row: the stored letters, the values they read as, and the letters those values are written as.
TEST(SettingsRecord, LettersAndValuesBothWaysAndThroughTheOptionsRow)
{
    struct Case {
        SettingLetters stored;
        qint16 language, sound, search;
        SettingLetters written;
    };
    const Case cases[] = {
        {{"E", "N", "P"}, kEnglish, kSoundOn, kWholeWord, {"E", "N", "P"}},
        {{"T", "O", "F"}, kTamil, kSoundOff, kPartial, {"T", "O", "F"}},
        // Only the exact capital letter counts; anything else is the other choice.
        {{"t", "o", "p"}, kEnglish, kSoundOn, kPartial, {"E", "N", "F"}},
        {{"", "", ""}, kEnglish, kSoundOn, kPartial, {"E", "N", "F"}},
        {{"TT", "OO", "PP"}, kEnglish, kSoundOn, kPartial, {"E", "N", "F"}},
    };
    for (const Case& c : cases) {
        const std::string name = (c.stored.language + '|' + c.stored.sound + '|' + c.stored.search).toStdString();
        const Settings read = settingsFromLetters(c.stored);
        EXPECT_EQ(read.InterfaceLanguage, c.language) << name;
        EXPECT_EQ(read.SoundSetting, c.sound) << name;
        EXPECT_EQ(read.SearchMode, c.search) << name;
        EXPECT_EQ(read.tamilInterface(), c.language == kTamil) << name;

        const SettingLetters written = lettersOf(read);
        EXPECT_EQ(written.language, c.written.language) << name;
        EXPECT_EQ(written.sound, c.written.sound) << name;
        EXPECT_EQ(written.search, c.written.search) << name;

        // The row itself: read as stored, written back, read again unchanged.
        orvo::testing::TempDir dir;
        const Database db = dictionaryWithOptions(dir, c.stored);
        const Settings fromRow = readSettings(db);
        EXPECT_EQ(fromRow.InterfaceLanguage, c.language) << name;
        EXPECT_EQ(fromRow.SoundSetting, c.sound) << name;
        EXPECT_EQ(fromRow.SearchMode, c.search) << name;
        writeSettings(db, fromRow);
        Recordset row = db.openRecordset(QStringLiteral("select * from Options"));
        EXPECT_EQ(row.field(QStringLiteral("Language")).toString(), c.written.language) << name;
        EXPECT_EQ(row.field(QStringLiteral("Sound")).toString(), c.written.sound) << name;
        EXPECT_EQ(row.field(QStringLiteral("Search")).toString(), c.written.search) << name;
        row.moveNext();
        EXPECT_TRUE(row.eof()) << "the one row is changed, none added";
    }
}

TEST(SettingsRecord, AnyLanguageValueButEnglishWritesTamil)
{
    Settings settings;
    settings.InterfaceLanguage = 7;
    settings.SoundSetting = 0;
    settings.SearchMode = 0;
    const SettingLetters letters = lettersOf(settings);
    EXPECT_EQ(letters.language, QStringLiteral("T"));
    EXPECT_EQ(letters.sound, QStringLiteral("N"));
    EXPECT_EQ(letters.search, QStringLiteral("F"));
}

TEST(SettingsRecord, AMissingRowIsAStoreError)
{
    orvo::testing::TempDir dir;
    const QString path = dir.filePath("Win2sys.dll");
    {
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.addWord(QStringLiteral("bank1"), QStringLiteral("<E>x"), 1);
        writer.finish();
    }
    const Database db = Database::open(path, false, false, QStringLiteral(";pwd=zulop"));
    EXPECT_THROW(readSettings(db), StoreError);
    EXPECT_THROW(writeSettings(db, Settings()), StoreError);
}

// A shared dictionary (opened read-only) keeps each user's choices in their own small file; the row
// stays as installed, and a letter the file lacks is read from the row.
TEST(SettingsRecord, AReadOnlyDictionaryKeepsTheUsersChoicesInTheirFile)
{
    orvo::testing::UserDataHome user;
    orvo::testing::TempDir dir;
    platform::InstallHome::setCurrent(platform::InstallHome(dir.path(), platform::InstallHome::Kind::Installed));
    dictionaryWithOptions(dir, {"E", "N", "P"});
    const QString path = dir.filePath("Win2sys.dll");
    const Database shared = Database::open(path, false, true, QStringLiteral(";pwd=zulop"));
    ASSERT_TRUE(shared.isReadOnly());
    EXPECT_EQ(readSettings(shared).InterfaceLanguage, kEnglish);
    EXPECT_FALSE(QFileInfo::exists(user.programFolder())) << "reading made the user's folder";
    QDir().mkpath(user.programFolder());

    struct Case {
        QByteArray file; // the user's file before reading; "" when it is missing
        qint16 language, sound, search;
    };
    const Case cases[] = {
        {"", kEnglish, kSoundOn, kWholeWord},
        {"Language=T\nSound=O\nSearch=F\n", kTamil, kSoundOff, kPartial},
        {"Search=F\n", kEnglish, kSoundOn, kPartial},
        {"garbage\n=T\nLanguage=T\r\n", kTamil, kSoundOn, kWholeWord},
    };
    for (const Case& c : cases) {
        QFile::remove(userSettingsPath());
        if (!c.file.isEmpty()) {
            QFile file(userSettingsPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        const Settings read = readSettings(shared);
        EXPECT_EQ(read.InterfaceLanguage, c.language) << c.file.constData();
        EXPECT_EQ(read.SoundSetting, c.sound) << c.file.constData();
        EXPECT_EQ(read.SearchMode, c.search) << c.file.constData();
    }

    Settings tamil;
    tamil.InterfaceLanguage = kTamil;
    tamil.SearchMode = kPartial;
    writeSettings(shared, tamil);
    EXPECT_EQ(user.readFile(QStringLiteral("settings")), "Language=T\nSound=N\nSearch=F\n");
    EXPECT_TRUE(readSettings(shared).tamilInterface());
    // The installed row is as it was, and a dictionary the program may write ignores the user's file.
    const Database own = Database::open(path, false, false, QStringLiteral(";pwd=zulop"));
    EXPECT_FALSE(own.isReadOnly());
    EXPECT_FALSE(readSettings(own).tamilInterface());

    // A file that cannot be written is a store error the caller can report.
    QFile::remove(userSettingsPath());
    QDir().mkpath(userSettingsPath());
    try {
        writeSettings(shared, tamil);
        ADD_FAILURE() << "writing over a folder succeeded";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.number(), StoreError::ReadOnly);
        EXPECT_TRUE(error.description().contains(QStringLiteral("settings"))) << error.what();
    }
    platform::InstallHome::setCurrent(platform::InstallHome(QStringLiteral(ORVO_BINARY_DIR "/home")));
}
