#include "platform/Ansi.h"
#include "store/Database.h"
#include "store/DictionaryWriter.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace orvo::store;
using orvo::platform::fromAnsi;
using orvo::testing::TempDir;

TEST(DictionaryWriter, RoundTripKeepsEveryByteOfTheText)
{
    TempDir dir;
    const QString path = dir.filePath("Win2sys.dll");
    QByteArray allBytes;
    for (int b = 1; b < 256; ++b)
        allBytes.append(char(b));
    const QString content = fromAnsi(allBytes);
    {
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.addWord(QStringLiteral("all"), content, 1);
        writer.addSubWord(QStringLiteral("all-in"), QStringLiteral("all in"), QStringLiteral("all"));
        writer.addSound(QStringLiteral("all"), QStringLiteral("a1"));
        writer.setOptions(QStringLiteral("T"), QStringLiteral("O"), QStringLiteral("F"));
        writer.setOptions(QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("P")); // replaces the row
        writer.finish();
    }
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
    const Database db = Database::open(path, false, false, QStringLiteral(";pwd=zulop"));
    Recordset word = db.openRecordset("select Content,WordID,word from Words where word = ?", {QStringLiteral("ALL")});
    EXPECT_EQ(word.field("Content").toString(), content);
    Recordset sub = db.openRecordset("Select * From subwords Where HWord = ?", {QStringLiteral("all")});
    EXPECT_EQ(sub.field("Word").toString(), u"all in");
    EXPECT_EQ(sub.field("SubWord").toString(), u"all-in");
    Recordset options = db.openRecordset("select * from Options");
    EXPECT_EQ(options.field("Language").toString(), u"E");
    options.moveNext();
    EXPECT_TRUE(options.eof());

    // English reads plainly in the file itself (UTF-8 of the Windows-1252 text).
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, "SELECT Word, hex(Content) FROM Words", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "all");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))),
              content.toUtf8().toHex().toUpper());
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
}

TEST(DictionaryWriter, FailedOrAbandonedBuildLeavesNoFile)
{
    TempDir dir;
    const QString path = dir.filePath("Win2sys.dll");
    {
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.addWord(QStringLiteral("a"), QStringLiteral("x"), 1);
    } // never finished
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));

    // A duplicate WordID fails the build; an older dictionary at the path stays as it was.
    {
        DictionaryWriter writer(path, QStringLiteral("old"));
        writer.finish();
    }
    try {
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.addWord(QStringLiteral("a"), QStringLiteral("x"), 1);
        writer.addWord(QStringLiteral("b"), QStringLiteral("y"), 1);
        writer.finish();
        ADD_FAILURE() << "duplicate WordID accepted";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.description().contains("WordID 1")) << e.what();
    }
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
    EXPECT_NO_THROW(Database::open(path, false, false, QStringLiteral(";pwd=old")));

    // An unwritable place fails at once with a message naming the file.
    EXPECT_THROW(DictionaryWriter(dir.filePath("no/such/folder/x.dll"), QStringLiteral("p")), StoreError);
}

TEST(DictionaryWriter, SoundRowsOfAFinishedDictionaryAreReplacedWhole)
{
    TempDir dir;
    const QString path = dir.filePath("Win2sys.dll");
    {
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.addWord(QStringLiteral("bank1"), QStringLiteral("<HEB>bank"), 1);
        writer.addSound(QStringLiteral("old"), QStringLiteral("o1"));
        writer.finish();
    }
    const auto soundRows = [&path] {
        const Database db = Database::open(path, false, true, QStringLiteral(";pwd=zulop"));
        QStringList rows;
        for (Recordset rs = db.openRecordset("select word, clip from sound"); !rs.eof(); rs.moveNext())
            rows << rs.field(0).toString() + '=' + rs.field(1).toString();
        return rows;
    };

    replaceSoundRows(path, QStringLiteral("zulop"), {{"bank", "b1"}, {"icecream", "i2"}});
    EXPECT_EQ(soundRows(), (QStringList{"bank=b1", "icecream=i2"}));
    {
        const Database db = Database::open(path, false, true, QStringLiteral(";pwd=zulop"));
        Recordset row = db.openRecordset("Select * from sound where word = ?", {QStringLiteral("BANK")});
        EXPECT_EQ(row.field(1).toString(), u"b1") << "the key is found without regard to case";
        Recordset word = db.openRecordset("select word from Words");
        EXPECT_EQ(word.field(0).toString(), u"bank1") << "the rest of the file stays";
    }

    // A wrong password or a file that is no dictionary changes nothing.
    EXPECT_THROW(replaceSoundRows(path, QStringLiteral("wrong"), {{"x", "x1"}}), StoreError);
    EXPECT_EQ(soundRows(), (QStringList{"bank=b1", "icecream=i2"}));
    EXPECT_THROW(replaceSoundRows(dir.write("other.dll", "not a database"), QStringLiteral("zulop"), {}), StoreError);

    replaceSoundRows(path, QStringLiteral("zulop"), {});
    EXPECT_TRUE(soundRows().isEmpty());
}
