#include "store/Database.h"
#include "store/DictionaryWriter.h"
#include "store/SettingsRecord.h"
#include "support/TempDir.h"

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
