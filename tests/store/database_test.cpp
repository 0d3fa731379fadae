#include "platform/Ansi.h"
#include "store/Database.h"
#include "store/DictionaryWriter.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace orvo::store;
using orvo::platform::ansiString;
using orvo::testing::TempDir;

namespace {

const QString kConnect = QStringLiteral(";pwd=zulop");

// Expects the call to throw StoreError with the given number and returns its description.
template <typename F>
QString storeError(int number, F&& call)
{
    try {
        call();
    } catch (const StoreError& e) {
        EXPECT_EQ(e.number(), number) << e.what();
        return e.description();
    }
    ADD_FAILURE() << "no StoreError " << number;
    return {};
}

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("Win2sys.dll"));
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.addWord(QStringLiteral("bank1"), QStringLiteral("<b>bank</b> the (bank) of a river"), 1);
        writer.addWord(QStringLiteral("bank2"), QStringLiteral("money house"), 2);
        writer.addWord(QStringLiteral("Bank"), QStringLiteral("capital bank"), 3);
        writer.addWord(QStringLiteral("bankrupt"), QStringLiteral("no money"), 4);
        writer.addWord(QStringLiteral("banker"), QString(), 5); // Null-like empty content
        writer.addWord(QStringLiteral("bank10"), QStringLiteral("not a homonym"), 6);
        writer.addWord(QStringLiteral("\xC9t\xE9"), QStringLiteral("summer"), 7);
        writer.addWord(ansiString({0xDE, 0x41, 0xE8}), ansiString({0xAA, 0xEA, 0xA3}), 8);
        writer.addWord(QStringLiteral("apple"), QStringLiteral("a fruit"), 9);
        writer.addSubWord(QStringLiteral("banks"), QStringLiteral("banks"), QStringLiteral("bank1"));
        writer.addSubWord(QStringLiteral("river bank"), QStringLiteral("river bank"), QStringLiteral("bank1"));
        writer.addSound(QStringLiteral("bank"), QStringLiteral("b12"));
        writer.addSound(QStringLiteral("river"), QStringLiteral("r7"));
        writer.setOptions(QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("P"));
        writer.finish();
        db = Database::open(path, false, false, kConnect);
    }

    QStringList column(const QString& sql, const QVariantList& params, const QString& field) const
    {
        QStringList values;
        for (Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext())
            values << rs.field(field).toString();
        return values;
    }

    TempDir dir;
    QString path;
    Database db;
};

const QString kWordSearch =
    QStringLiteral("SELECT word, content, WordID FROM Words WHERE word LIKE ? OR word = ? ORDER BY WordID");

} // namespace

TEST_F(DatabaseTest, WordSearchFindsHeadwordAndHomonymsIgnoringCase)
{
    EXPECT_EQ(column(kWordSearch, {QStringLiteral("bank[1-9]"), QStringLiteral("bank")}, "word"),
              QStringList({"bank1", "bank2", "Bank"}));
    EXPECT_EQ(column(kWordSearch, {QStringLiteral("BANK[1-9]"), QStringLiteral("BANK")}, "word"),
              QStringList({"bank1", "bank2", "Bank"}));
    // Windows-1252 letters and TAM bytes fold under '=' too, through the index.
    EXPECT_EQ(column("select Content from Words where word = ?", {QStringLiteral("\xE9T\xC9")}, "content"),
              QStringList({"summer"}));
    EXPECT_EQ(column("select word from Words where word = ?", {ansiString({0xDE, 0x61, 0xE8})}, "word"),
              QStringList({ansiString({0xDE, 0x41, 0xE8})}));
    // Patterns without a literal prefix and on unindexed text still follow the same rules.
    EXPECT_EQ(column("SELECT Word FROM Words WHERE Content like ? ORDER BY Word",
                     {QStringLiteral("*[( ),(>)]bank[(;),( ),(,).]*")}, "Word"),
              QStringList({"bank1"}));
    EXPECT_EQ(column("SELECT Word FROM Words WHERE Content like ? ORDER BY WordID", {QStringLiteral("*money*")}, "word"),
              QStringList({"bank2", "bankrupt"}));
    // Ordered without regard to case, as '=' compares.
    EXPECT_EQ(column("SELECT Word FROM Words where Content like ? order by Word", {QStringLiteral("*a*")}, "word"),
              QStringList({"apple", "Bank", "bank1", "bank10"}));
}

TEST_F(DatabaseTest, BoundValuesAreOnlyValues)
{
    // A quote, a bracket or SQL in a value finds nothing and raises nothing.
    for (const QString& evil : {QStringLiteral("bank'"), QStringLiteral("bank]"), QStringLiteral("x' or '1'='1"),
                                QStringLiteral("'; DROP TABLE Words; --")}) {
        EXPECT_TRUE(column(kWordSearch, {evil + "[1-9]", evil}, "word").isEmpty()) << evil.toStdString();
        EXPECT_TRUE(column("Select SubWord,Word,HWord from SubWords Where SubWord = ?", {evil}, "word").isEmpty());
    }
    // An unclosed bracket in a pattern matches nothing (also through the index range).
    EXPECT_TRUE(column(kWordSearch, {QStringLiteral("bank[1-9"), QStringLiteral("x")}, "word").isEmpty());
    EXPECT_EQ(column("select count(*) from Words", {}, "count(*)"), QStringList({"9"}));
}

TEST_F(DatabaseTest, RecordsetPositionsAndFields)
{
    Recordset rs = db.openRecordset("select Content,WordID,word from Words where word = ?", {QStringLiteral("BANKER")});
    EXPECT_FALSE(rs.eof());
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("WORD").toString(), u"banker");
    EXPECT_EQ(rs.field("wordid").toLongLong(), 5);
    EXPECT_EQ(rs.field(1).toInt(), 5);
    EXPECT_EQ(rs.fieldName(2), u"Word"); // the table's spelling
    storeError(StoreError::ItemNotFound, [&] { rs.field("nope"); });
    storeError(StoreError::ItemNotFound, [&] { rs.field(3); });
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(storeError(StoreError::NoCurrentRecord, [&] { rs.field("word"); }), u"No current record.");
    storeError(StoreError::NoCurrentRecord, [&] { rs.moveNext(); });
    rs.close();
    storeError(StoreError::ObjectClosed, [&] { rs.eof(); });

    Recordset empty = db.openRecordset("Select * from sound where word = ?", {QStringLiteral("zebra")}, dbOpenSnapshot);
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recordCount(), 0);
    storeError(StoreError::NoCurrentRecord, [&] { empty.field(0); });

    Recordset count = db.openRecordset("Select count(*) from sound");
    EXPECT_EQ(count.field(0).toInt(), 2);
    Recordset sound = db.openRecordset("Select * from sound where word = ?", {QStringLiteral("Bank")});
    EXPECT_EQ(sound.field(1).toString(), u"b12"); // the clip, by position
    Recordset next = db.openRecordset("Select * from words where WordId = ?", {2});
    EXPECT_EQ(next.field("word").toString(), u"bank2");
}

TEST_F(DatabaseTest, QueryErrors)
{
    storeError(StoreError::InvalidQuery, [&] { db.openRecordset("SELECT word FROM Words where word = 'it's'"); });
    // The message quotes the query as the caller wrote it, not the statement it was rewritten into.
    const QString message = storeError(StoreError::InvalidQuery, [&] { db.openRecordset("SELECT nothing FROM Nowhere"); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Syntax error in query expression 'SELECT nothing FROM Nowhere': ")))
        << message.toStdString();
    storeError(StoreError::InvalidQuery, [&] { db.openRecordset("SELECT word FROM Words where word = :w", {1}); });
    storeError(StoreError::WrongParameterCount, [&] { db.openRecordset("SELECT word FROM Words where word = ?"); });
    storeError(StoreError::WrongParameterCount, [&] { db.openRecordset("SELECT word FROM Words", {1}); });
}

TEST_F(DatabaseTest, EditAndUpdateOfOptionsPersists)
{
    {
        Recordset rs = db.openRecordset("select * from Options");
        EXPECT_EQ(rs.field("Search").toString(), u"P");
        storeError(StoreError::UpdateWithoutEdit, [&] { rs.setField("Language", "T"); });
        storeError(StoreError::UpdateWithoutEdit, [&] { rs.update(); });
        rs.edit();
        rs.setField("Language", QStringLiteral("T"));
        rs.setField("sound", QStringLiteral("O"));
        rs.setField(2, QStringLiteral("F"));
        rs.update();
        EXPECT_EQ(rs.field("language").toString(), u"T");
        // The dialog keeps its recordset open; the file already holds the change.
        const Database other = Database::open(path, false, false, kConnect);
        Recordset seen = other.openRecordset("select * from Options");
        EXPECT_EQ(seen.field("Language").toString(), u"T");
        EXPECT_EQ(seen.field("Sound").toString(), u"O");
        EXPECT_EQ(seen.field("Search").toString(), u"F");
    }
    Recordset count = db.openRecordset("select count(*) from Options");
    EXPECT_EQ(count.field(0).toInt(), 1);
    storeError(StoreError::ReadOnly, [&] { count.edit(); });
    Recordset snapshot = db.openRecordset("select * from Options", {}, dbOpenSnapshot);
    storeError(StoreError::ReadOnly, [&] { snapshot.edit(); });

    // A dictionary opened read-only refuses the edit itself, before anything is set.
    const Database readOnly = Database::open(path, false, true, kConnect);
    Recordset rs = readOnly.openRecordset("select * from Options");
    storeError(StoreError::ReadOnly, [&] { rs.edit(); });
    storeError(StoreError::UpdateWithoutEdit, [&] { rs.setField("Language", QStringLiteral("E")); });
}

TEST(DatabaseOpen, FileAndPasswordErrors)
{
    TempDir dir;
    const QString missing = dir.filePath("Win2sys.dll");
    EXPECT_EQ(storeError(StoreError::FileNotFound, [&] { Database::open(missing, false, false, kConnect); }),
              QStringLiteral("Could not find file '%1'.").arg(missing));

    const QString path = dir.filePath("dict.db");
    {
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.finish();
    }
    // A value in braces is one value, ';' and all; an unclosed one is no password.
    for (const QString& connect : {QString(), QStringLiteral(";pwd=Zulop"), QStringLiteral(";pwd=zulo"),
                                   QStringLiteral(";pwd="), QStringLiteral(";pwd={zulop;junk}"),
                                   QStringLiteral(";pwd={zulop"), QStringLiteral(";x={;pwd=zulop}")}) {
        EXPECT_EQ(storeError(StoreError::NotValidPassword, [&] { Database::open(path, false, false, connect); }),
                  u"Not a valid password.") << connect.toStdString();
    }
    for (const QString& connect : {QStringLiteral("MS Access;PWD=zulop"), QStringLiteral(";pwd={zulop}"),
                                   QStringLiteral(";x={a;pwd=b};pwd=zulop"), QStringLiteral(";pwd=zulop;pwd=other")}) {
        EXPECT_TRUE(Database::open(path, false, false, connect).isOpen()) << connect.toStdString();
    }
    const QString odd = dir.filePath("odd.db");
    {
        DictionaryWriter writer(odd, QStringLiteral("a;b}c{"));
        writer.finish();
    }
    EXPECT_TRUE(Database::open(odd, false, false, QStringLiteral(";pwd={a;b}}c{}")).isOpen());

    // Any SQLite file without our gate, and any other file, is not a dictionary.
    const QString plain = dir.filePath("plain.db");
    sqlite3* raw = nullptr;
    sqlite3_open(plain.toUtf8().constData(), &raw);
    sqlite3_exec(raw, "CREATE TABLE Words(Word TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    storeError(StoreError::NotADictionary, [&] { Database::open(plain, false, false, kConnect); });
    const QString junk = dir.write("junk.dll", QByteArray(4096, 'x'));
    storeError(StoreError::NotADictionary, [&] { Database::open(junk, false, false, kConnect); });
    const QString emptyFile = dir.write("empty.dll", QByteArray());
    storeError(StoreError::NotADictionary, [&] { Database::open(emptyFile, false, false, kConnect); });

    // Our gate with one of our tables gone: the right password opens nothing, and the message names it.
    sqlite3_open(path.toUtf8().constData(), &raw);
    sqlite3_exec(raw, "DROP TABLE sound", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    EXPECT_EQ(storeError(StoreError::NotADictionary, [&] { Database::open(path, false, false, kConnect); }),
              QStringLiteral("The dictionary '%1' is damaged: its table sound is missing.").arg(path));
    storeError(StoreError::NotValidPassword, [&] { Database::open(path, false, false, QStringLiteral(";pwd=x")); });
}

TEST(DatabaseOpen, ExclusiveKeepsOthersOut)
{
    TempDir dir;
    const QString path = dir.filePath("dict.db");
    {
        DictionaryWriter writer(path, QStringLiteral("zulop"));
        writer.finish();
    }
    const Database first = Database::open(path, true, false, kConnect);
    storeError(StoreError::FileInUse, [&] { Database::open(path, false, false, kConnect); });
}
