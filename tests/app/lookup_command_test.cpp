#include "platform/Ansi.h"
#include "support/TestHome.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using orvo::testing::TestHome;

namespace {

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real program against a home that holds the test dictionary.
ProgramRun runProgram(const TestHome& home, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVO_BINARY_DIR "/orvo-dictionary"),
                  QStringList{QStringLiteral("--home"), home.path()} + arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

class LookupCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(home.databasePath());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVO_BINARY_DIR "/fixtures/fixture.dll"), home.databasePath()));
    }
    TestHome home;
};

} // namespace

TEST_F(LookupCommand, JsonGivesTheListTheCountAndTheStyledEntry)
{
    const ProgramRun run = runProgram(home, {QStringLiteral("lookup"), QStringLiteral("--json"), QStringLiteral("bank")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(answer[QStringLiteral("items")].toArray(), QJsonArray({QStringLiteral("bank(1)"), QStringLiteral("bank(2)")}));
    EXPECT_EQ(answer[QStringLiteral("keys")].toArray().first().toString(), QStringLiteral("bank(1)%bank"));
    EXPECT_EQ(answer[QStringLiteral("count")].toString(), QStringLiteral("2 Matches Returned"));

    const QJsonArray runs = answer[QStringLiteral("entry")].toObject()[QStringLiteral("runs")].toArray();
    ASSERT_GE(runs.size(), 3);
    const QJsonObject headword = runs[0].toObject();
    EXPECT_TRUE(headword[QStringLiteral("text")].toString().startsWith(QStringLiteral("bank")));
    EXPECT_EQ(headword[QStringLiteral("font")].toString(), QStringLiteral("Arial"));
    EXPECT_TRUE(headword[QStringLiteral("bold")].toBool());
    EXPECT_EQ(headword[QStringLiteral("colour")].toInteger(), 0xFF0000);
    const QJsonObject number = runs[1].toObject();
    EXPECT_EQ(number[QStringLiteral("text")].toString(), QStringLiteral(" 1"));
    EXPECT_EQ(number[QStringLiteral("offset")].toInt(), 50);
    EXPECT_TRUE(number[QStringLiteral("italic")].toBool());

    // The Tamil equivalents come both as stored and as Unicode Tamil.
    bool sawTamil = false;
    for (const QJsonValue& value : runs) {
        const QJsonObject styled = value.toObject();
        if (styled[QStringLiteral("font")].toString() == QLatin1String("TAM_Aniezhai")
            && styled[QStringLiteral("unicode")].toString().contains(QString::fromUtf8("வங்கி")))
            sawTamil = true;
    }
    EXPECT_TRUE(sawTamil);
    EXPECT_TRUE(answer[QStringLiteral("entry")].toObject()[QStringLiteral("unicode")].toString().contains(
        QString::fromUtf8("வங்கி")));
}

TEST_F(LookupCommand, JsonKeysCarryTheTypedTextWhateverItHolds)
{
    struct Case {
        QStringList arguments;
        QString firstKey;
        QString firstUnicodeKey; // only for a Tamil search
    };
    const Case cases[] = {
        // quote and backslash (a set of characters that are neither) are escaped, not cut
        {{QStringLiteral("--extended"), QStringLiteral("[!\"\\]ank")}, QStringLiteral("bank(1)%[!\"\\]ank"), {}},
        // the Tamil search text as stored (TAM) and read as Unicode; the English list text stays as it is
        {{QStringLiteral("--tamil"), QString::fromUtf8("வங்கி")},
         QStringLiteral("bank(1)%") + orvo::platform::ansiString({0xF5, 0x83, 0x41}), QString::fromUtf8("bank(1)%வங்கி")},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(home, QStringList{QStringLiteral("lookup"), QStringLiteral("--json")} + c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonParseError error;
        const QJsonObject answer = QJsonDocument::fromJson(run.out, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        EXPECT_EQ(answer[QStringLiteral("keys")].toArray().size(), answer[QStringLiteral("items")].toArray().size());
        EXPECT_EQ(answer[QStringLiteral("keys")].toArray().first().toString(), c.firstKey);
        EXPECT_EQ(answer[QStringLiteral("keys_unicode")].toArray().first().toString(), c.firstUnicodeKey);
    }
}

TEST_F(LookupCommand, ExitStatusTellsFoundNotFoundAndUsage)
{
    struct Case { QStringList arguments; int exitCode; const char* inOutput; const char* inError = ""; };
    const QString longest(255, u'q');
    const Case cases[] = {
        {{QStringLiteral("lookup"), QStringLiteral("ran")}, 0, "run(2)"},
        {{QStringLiteral("lookup"), QStringLiteral("qzxv")}, 1, "Word Not Found"},
        {{QStringLiteral("lookup"), QStringLiteral("bank"), QStringLiteral("qzxv")}, 1, "bank(1)"},
        {{QStringLiteral("lookup"), QStringLiteral("--tamil"), QString::fromUtf8("பூனை")}, 0, "cat"},
        {{QStringLiteral("lookup")}, 2, ""},
        {{QStringLiteral("lookup"), QStringLiteral("--bogus"), QStringLiteral("bank")}, 2, ""},
        // A word longer than a search takes is refused with the window's message, never cut and searched;
        // the words beside it are still looked up.
        {{QStringLiteral("lookup"), QStringLiteral("bank") + longest}, 2, "The word is too long to search"},
        {{QStringLiteral("lookup"), QStringLiteral("--extended"), QStringLiteral("bank") + longest, QStringLiteral("cat")},
         2, "\n  cat"},
        {{QStringLiteral("lookup"), longest}, 1, "Word Not Found"},
        // The Tamil box cannot take it: said, not dropped.
        {{QStringLiteral("lookup"), QStringLiteral("--tamil"), QString::fromUtf8("பூனை😀")}, 2, "",
         "cannot take: 😀"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(home, c.arguments);
        const std::string name = c.arguments.join(QLatin1Char(' ')).left(60).toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << name << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.out).contains(QString::fromUtf8(c.inOutput))) << name << run.out.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.inError))) << name << run.err.toStdString();
    }
}

TEST_F(LookupCommand, AFailureThatEndsTheProgramStopsTheLookUp)
{
    // The extended search's Cancel picture is missing: the first search ends the program, and the words
    // after it are not reported as not found on a closed dictionary.
    home.remove(QStringLiteral("Pictures/Cancel.bmp"));
    const ProgramRun run = runProgram(home, {QStringLiteral("lookup"), QStringLiteral("--extended"),
                                             QStringLiteral("bank"), QStringLiteral("cat")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.contains("Files Missing. Reinstall the Software")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("cat")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("Word Not Found")) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("closed")) << run.err.toStdString();
}

TEST_F(LookupCommand, MissingDictionaryIsAClearErrorNotACrash)
{
    QFile::remove(home.databasePath());
    const ProgramRun run = runProgram(home, {QStringLiteral("lookup"), QStringLiteral("bank")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("Files Corrupted, Reinstall the software")) << run.err.toStdString();
}
