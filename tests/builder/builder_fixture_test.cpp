// The test dictionary as the builder makes it from tests/fixtures/fixture-dictionary.txt, read through
// the store with the program's own query texts.
#include "builder/Road.h"
#include "platform/Settings.h"
#include "store/Database.h"
#include "tamil/TamConverter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSet>

using namespace orvo::store;
using namespace orvo::store::builder;

namespace {

class FixtureDictionary : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString path = QStringLiteral(ORVO_BINARY_DIR "/fixtures/fixture.dll");
        ASSERT_TRUE(QFile::exists(path)) << "build the target orvo_fixture_dictionary first";
        db_ = new Database(Database::open(path, false, false, orvo::platform::databaseConnectString()));
    }
    static void TearDownTestSuite()
    {
        delete db_;
        db_ = nullptr;
    }

    static QList<QStringList> rows(const QString& sql, const QVariantList& params = {})
    {
        QList<QStringList> out;
        Recordset rs = db_->openRecordset(sql, params);
        while (!rs.eof()) {
            QStringList row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row.append(rs.field(i).toString());
            out.append(row);
            rs.moveNext();
        }
        return out;
    }

    static QString content(const QString& word)
    {
        const auto found = rows(QStringLiteral("select Content,WordID,word from Words where word = ?"), {word});
        return found.isEmpty() ? QString() : found[0][0];
    }

    // The word search's first query: the headword and its numbered homonyms, in WordID order.
    static QStringList headwordsFor(const QString& typed)
    {
        const QString key = stripSeparators(typed);
        QStringList out;
        for (const QStringList& row : rows(QStringLiteral("SELECT word, content,WordID FROM Words where word like ? "
                                                          "or word = ? order by WordID"),
                                           {key + QStringLiteral("[1-9]"), key}))
            out.append(row[0]);
        return out;
    }

    static inline Database* db_ = nullptr;
};

} // namespace

TEST_F(FixtureDictionary, WordsAreNumberedContiguousAndInLookupForm)
{
    const auto words = rows(QStringLiteral("SELECT Word, Content, WordID FROM Words order by WordID"));
    QStringList stored;
    for (qsizetype i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i][2].toInt(), i + 1) << words[i][0].toStdString();
        EXPECT_EQ(words[i][0], lookupForm(words[i][0])) << "separators or capitals in " << words[i][0].toStdString();
        EXPECT_TRUE(words[i][1].startsWith(QStringLiteral("<HEB>"))) << words[i][0].toStdString();
        stored.append(words[i][0]);
    }
    EXPECT_EQ(stored, (QStringList{"24hour", "abbr", "ax", "axis", "bank1", "bank2", "book1", "book2", "cat",
                                   "catalogue", "co", "co21", "creampuff", "dog", "email1", "email2", "good",
                                   "icecream1", "icecream2", "lookup", "monday", "oclock", "run1", "run2", "the",
                                   "vitaminb11", "vitaminb121", "water1", "water2", "well"}));

    EXPECT_EQ(rows(QStringLiteral("select * from Options")), (QList<QStringList>{{"E", "N", "P"}}));
    EXPECT_EQ(rows(QStringLiteral("Select count(*) from sound")), (QList<QStringList>{{"0"}}));
}

TEST_F(FixtureDictionary, WordSearchListsTheRightRows)
{
    const struct {
        const char* typed;
        QStringList listed;
    } cases[] = {
        {"bank", {"bank1", "bank2"}},       {"ice cream", {"icecream1", "icecream2"}},
        {"ice-cream", {"icecream1", "icecream2"}}, {"icecream", {"icecream1", "icecream2"}},
        {"e-mail", {"email1", "email2"}},   {"o'clock", {"oclock"}},
        {"24-hour", {"24hour"}},            {"co", {"co"}},
        {"CO2", {"co21"}},                  {"vitamin B1", {"vitaminb11"}},
        {"vitamin b12", {"vitaminb121"}},   {"look up", {"lookup"}},
        {"ran", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headwordsFor(QString::fromLatin1(c.typed)), c.listed) << c.typed;
}

TEST_F(FixtureDictionary, EveryDerivedRowOpensAnEntry)
{
    const auto subWords = rows(QStringLiteral("Select SubWord,Word,HWord from SubWords"));
    ASSERT_FALSE(subWords.isEmpty());
    for (const QStringList& row : subWords) {
        // Listed as the derived-word lister lists it, opened as the entry display opens it.
        const QString key = openKey(listText(row[1]));
        bool opened = false;
        for (const QStringList& w : rows(QStringLiteral("select Content,WordID,word from Words where word = ?"), {key}))
            opened = opened || (w[2] == key && !w[0].isEmpty());
        EXPECT_TRUE(opened) << row.join(u'|').toStdString();
        EXPECT_FALSE(row[2].isEmpty()) << row.join(u'|').toStdString();
    }

    auto derived = [](const char* subWord) {
        return rows(QStringLiteral("Select SubWord,Word,HWord from SubWords Where SubWord = ?"), {QString::fromLatin1(subWord)});
    };
    EXPECT_EQ(derived("ran"), (QList<QStringList>{{"ran", "run2", "run"}}));
    EXPECT_EQ(derived("runs"), (QList<QStringList>{{"runs", "run1", "run"}, {"runs", "run2", "run"}}));
    EXPECT_EQ(derived("banked"), (QList<QStringList>{{"banked", "bank2", "bank"}}));
    EXPECT_EQ(derived("icecreams"), (QList<QStringList>{{"icecreams", "icecream1", "icecream"}}));
    EXPECT_EQ(derived("lookedup"), (QList<QStringList>{{"lookedup", "lookup", "lookup"}}));
    EXPECT_EQ(derived("axes"), (QList<QStringList>{{"axes", "ax", "ax"}, {"axes", "axis", "axis"}}));
    EXPECT_EQ(derived("better"), (QList<QStringList>{{"better", "good", "good"}, {"better", "well", "well"}}));
    EXPECT_EQ(derived("emailed"), (QList<QStringList>{{"emailed", "email2", "email"}}));
    EXPECT_EQ(derived("cream-puffs"), (QList<QStringList>{{"cream-puffs", "creampuff", "creampuff"}}));
    EXPECT_TRUE(derived("icecream").isEmpty()); // the headword search finds it already
}

TEST_F(FixtureDictionary, TamilIsTheConvertedGlossaryTamil)
{
    const struct {
        const char* word;
        const char* tamil; // Unicode, as in the fixture source
    } cases[] = {
        {"bank1", "வங்கி, கரை"}, {"bank2", "வங்கியில் போடு"}, {"run2", "ஓடு, நடத்து"},
        {"icecream1", "பனிக்கூழ்"}, {"monday", "திங்கட்கிழமை, திங்கள்"}, {"dog", "நாய்"},
    };
    for (const auto& c : cases) {
        const QString tam = orvo::tamil::unicodeToTam(QString::fromUtf8(c.tamil));
        EXPECT_FALSE(tam.contains(QString::fromUtf8(c.tamil).left(1)));
        EXPECT_TRUE(content(QString::fromLatin1(c.word)).contains(QStringLiteral("<T> ") + tam + u' '))
            << c.word;
    }
    // No Tamil is made up: entries without an equivalent have no Tamil segment.
    for (const char* word : {"axis", "icecream2", "co21", "abbr"})
        EXPECT_FALSE(content(QString::fromLatin1(word)).contains(QStringLiteral("<T>"))) << word;
}

TEST_F(FixtureDictionary, EntriesHoldTheShapesTheSearchesNeed)
{
    const QString run = content(QStringLiteral("run2"));
    EXPECT_TRUE(run.startsWith(QStringLiteral("<HEB>run,<I>(verb)")));
    EXPECT_TRUE(run.contains(QStringLiteral("<EB>\n10.<E>be affected by; be subject to;")));
    EXPECT_TRUE(run.contains(QChar(0xD2) + QStringLiteral("run a temperature") + QChar(0xD3) + u'.'));
    EXPECT_TRUE(content(QStringLiteral("icecream1")).startsWith(QStringLiteral("<HEB>ice cream, icecream,<I>(noun)")));
    EXPECT_TRUE(content(QStringLiteral("24hour")).contains(QStringLiteral("day and night ") + QChar(0xD1)
                                                            + QStringLiteral("<E> around the clock;")));

    // "cat" as a whole word: after "(", ">" or a space, before ";", ")", "." or a space.
    const QString whole = QStringLiteral("*[( ),(>)]cat[(;),( ),(,).]*");
    QSet<QString> found;
    for (const QStringList& row : rows(QStringLiteral("SELECT Word, content,WordID FROM Words where Content like ? order by Word"), {whole}))
        found.insert(row[0]);
    EXPECT_EQ(found, (QSet<QString>{"cat", "dog"}));
    const QString dog = content(QStringLiteral("dog"));
    for (const char* shape : {"(cat ", ">cat ", "(cat)", "cat;", "cat."})
        EXPECT_TRUE(dog.contains(QString::fromLatin1(shape))) << shape;
}
