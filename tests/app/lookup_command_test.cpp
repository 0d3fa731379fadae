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

// Runs the real program against a home that holds the test dictionary, as from a session without a
// display or a runtime folder (ssh, cron), with input on its standard input.
ProgramRun runProgram(const TestHome& home, const QStringList& arguments, const QByteArray& input = {},
                      const QStringList& homeArguments = {}, const QString& display = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVO_BINARY_DIR "/orvo-dictionary"),
                  (homeArguments.isEmpty() ? QStringList{QStringLiteral("--home"), home.path()} : homeArguments)
                      + arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QByteArray firstLine(const QByteArray& bytes)
{
    return bytes.left(bytes.indexOf('\n'));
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
        {{QStringLiteral("lookup"), QStringLiteral("--bogus"), QStringLiteral("bank")}, 2, ""},
        // A word longer than a search takes is refused with the window's message, never cut and searched;
        // the words beside it are still looked up.
        {{QStringLiteral("lookup"), QStringLiteral("bank") + longest}, 2, "The word is too long to search"},
        {{QStringLiteral("lookup"), QStringLiteral("--extended"), QStringLiteral("bank") + longest, QStringLiteral("cat")},
         2, "\n  cat"},
        {{QStringLiteral("lookup"), longest}, 1, "Word Not Found"},
        // The Tamil box cannot take it: said, not dropped; the word after it is still looked up.
        {{QStringLiteral("lookup"), QStringLiteral("--tamil"), QString::fromUtf8("பூனை😀"), QString::fromUtf8("பூனை")},
         2, "\n  cat", "cannot take: 😀"},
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
    // after it, given or still waiting on standard input, are not reported as not found on a closed
    // dictionary.
    home.remove(QStringLiteral("Pictures/Cancel.bmp"));
    const struct {
        QStringList arguments;
        QByteArray input;
    } cases[] = {
        {{QStringLiteral("lookup"), QStringLiteral("--extended"), QStringLiteral("bank"), QStringLiteral("cat")}, ""},
        {{QStringLiteral("lookup"), QStringLiteral("--extended")}, "bank\ncat\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(home, c.arguments, c.input);
        const std::string name = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_TRUE(run.out.contains("Files Missing. Reinstall the Software")) << name << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("cat")) << name << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("Word Not Found")) << name << run.out.toStdString();
        EXPECT_TRUE(run.err.contains("closed")) << name << run.err.toStdString();
    }
}

TEST_F(LookupCommand, MissingDictionaryIsAClearErrorNotACrash)
{
    QFile::remove(home.databasePath());
    const ProgramRun run = runProgram(home, {QStringLiteral("lookup"), QStringLiteral("bank")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("Files Corrupted, Reinstall the software")) << run.err.toStdString();
}

// The command line a script relies on: where the words come from, how options end, the exit status,
// what reaches standard error (nothing but our own messages), and that the window's histories are never
// touched, however many words pass.
TEST_F(LookupCommand, WordsFromArgumentsAndInputExitStatusAndUntouchedHistories)
{
    const QByteArray english = "earlier\r\nsearches\r\n";
    home.writeHistory(QStringLiteral("EnglishList"), english);
    struct Case {
        QStringList arguments;
        QByteArray input;
        int exitCode;
        QByteArray firstLine; // the start of the first line of the output; "" when there is none
        const char* stderrHas; // "" when standard error must stay empty
    };
    const auto args = [](std::initializer_list<const char*> words) {
        QStringList list{QStringLiteral("lookup")};
        for (const char* word : words)
            list << QString::fromUtf8(word);
        return list;
    };
    const Case cases[] = {
        {args({"bank"}), "", 0, "bank", ""},
        {args({}), "run\n\n  ran  \r\nqzxv\n", 1, "run", ""},
        {args({}), "", 0, "", ""},
        {args({"-"}), "ran\n", 0, "ran", ""},
        {args({"bank", "-", "run"}), "ran\n", 0, "bank", ""},
        {args({"--json", "--", "--json"}), "", 1, "{", ""},
        {args({"--", "-"}), "bank\n", 1, "-", ""},
        {args({}), QByteArray(5000, 'x') + "\nbank\n", 1, "bank", "line 1 of the input is longer than 4096 bytes"},
        {args({"--bogus"}), "", 2, "", "unknown option --bogus"},
        {args({"--help"}), "", 0, "usage: orvo-dictionary lookup [--json] [--all] [--extended | --tamil] [--] [WORD... | -]", ""},
        {{QStringLiteral("--bogus")}, "", 2, "", "Unknown option 'bogus'"},
        {{QStringLiteral("bogus")}, "", 2, "", "unknown command \"bogus\""},
    };
    for (const Case& c : cases) {
        const std::string name = c.arguments.join(QLatin1Char(' ')).toStdString() + " < " + c.input.left(40).toStdString();
        const ProgramRun run = runProgram(home, c.arguments, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << name << run.err.toStdString();
        if (c.firstLine.isEmpty())
            EXPECT_TRUE(run.out.isEmpty()) << name << run.out.toStdString();
        else
            EXPECT_TRUE(firstLine(run.out).startsWith(c.firstLine)) << name << run.out.toStdString();
        if (*c.stderrHas)
            EXPECT_TRUE(run.err.contains(c.stderrHas)) << name << run.err.toStdString();
        else
            EXPECT_TRUE(run.err.isEmpty()) << name << run.err.toStdString();
        EXPECT_EQ(home.readFile(QStringLiteral("EnglishList")), english) << name;
        EXPECT_EQ(home.readFile(QStringLiteral("TamilList")), "") << name;
    }

    // A wrong option is a usage error whether or not a display is there to open a window on.
    for (const QString& display : {QString(), QStringLiteral(":99")})
        EXPECT_EQ(runProgram(home, {QStringLiteral("--bogus")}, {}, {}, display).exitCode, 2) << display.toStdString();

    // A batch of words never reaches the histories, even when the files are missing.
    home.remove(QStringLiteral("EnglishList"));
    home.remove(QStringLiteral("TamilList"));
    QByteArray batch;
    for (int i = 0; i < 30; ++i)
        batch += "bank\nrun\n";
    EXPECT_EQ(runProgram(home, {QStringLiteral("lookup")}, batch).exitCode, 0);
    EXPECT_EQ(home.readFile(QStringLiteral("EnglishList")), "<missing>");
    EXPECT_EQ(home.readFile(QStringLiteral("TamilList")), "<missing>");
}

TEST_F(LookupCommand, AllPrintsEveryListedEntryAndJsonGivesItsFields)
{
    const ProgramRun plain = runProgram(home, {QStringLiteral("lookup"), QStringLiteral("--all"), QStringLiteral("bank")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    const QString text = QString::fromUtf8(plain.out);
    EXPECT_TRUE(text.contains(QStringLiteral("(noun)"))) << plain.out.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(verb)"))) << plain.out.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("வங்கியில் போடு"))) << plain.out.toStdString();
    EXPECT_FALSE(QString::fromUtf8(runProgram(home, {QStringLiteral("lookup"), QStringLiteral("bank")}).out)
                     .contains(QStringLiteral("(verb)")));

    const ProgramRun json = runProgram(home, {QStringLiteral("lookup"), QStringLiteral("--json"), QStringLiteral("--all"),
                                              QStringLiteral("bank")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject answer = QJsonDocument::fromJson(json.out).object();
    const QJsonArray entries = answer[QStringLiteral("entries")].toArray();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(answer[QStringLiteral("entry")].toObject(), entries[0].toObject());
    const QJsonObject verb = entries[1].toObject();
    EXPECT_EQ(verb[QStringLiteral("item")].toString(), QStringLiteral("bank(2)"));
    EXPECT_EQ(verb[QStringLiteral("headword")].toString(), QStringLiteral("bank"));
    EXPECT_EQ(verb[QStringLiteral("homonym")].toInt(), 2);
    EXPECT_EQ(verb[QStringLiteral("pos")].toString(), QStringLiteral("verb"));
    EXPECT_EQ(verb[QStringLiteral("tamil")].toArray(), QJsonArray({QString::fromUtf8("வங்கியில் போடு")}));
    const QJsonArray senses = verb[QStringLiteral("senses")].toArray();
    ASSERT_EQ(senses.size(), 2);
    EXPECT_EQ(senses[0].toObject()[QStringLiteral("definition")].toString(),
              QStringLiteral("do business with a bank or keep an account at a bank"));
    EXPECT_EQ(senses[0].toObject()[QStringLiteral("examples")].toArray(),
              QJsonArray({QStringLiteral("Where do you bank in this town?")}));
    EXPECT_EQ(senses[1].toObject()[QStringLiteral("synonyms")].toArray(), QJsonArray({QStringLiteral("deposit")}));
    // Without --all only the first entry, with its fields.
    const QJsonObject first = QJsonDocument::fromJson(
        runProgram(home, {QStringLiteral("lookup"), QStringLiteral("--json"), QStringLiteral("bank")}).out).object();
    EXPECT_FALSE(first.contains(QStringLiteral("entries")));
    EXPECT_EQ(first[QStringLiteral("entry")].toObject()[QStringLiteral("tamil")].toArray(),
              QJsonArray({QString::fromUtf8("வங்கி"), QString::fromUtf8("கரை")}));
}

TEST_F(LookupCommand, DumpWritesEveryEntryAsTsvOrJsonLines)
{
    const ProgramRun tsv = runProgram(home, {QStringLiteral("dump")});
    ASSERT_EQ(tsv.exitCode, 0) << tsv.err.toStdString();
    EXPECT_TRUE(tsv.err.isEmpty()) << tsv.err.toStdString();
    const QList<QByteArray> lines = tsv.out.trimmed().split('\n');
    EXPECT_EQ(lines.first(), "headword\thomonym\tpos\ttamil\tsenses");
    const ProgramRun json = runProgram(home, {QStringLiteral("dump"), QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QList<QByteArray> objects = json.out.trimmed().split('\n');
    // One line an entry in both, every line five columns or one JSON object.
    EXPECT_EQ(objects.size(), lines.size() - 1);
    QStringList headwords;
    for (const QByteArray& line : lines)
        EXPECT_EQ(line.count('\t'), 4) << line.constData();
    for (const QByteArray& line : objects) {
        QJsonParseError error;
        const QJsonObject entry = QJsonDocument::fromJson(line, &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.constData();
        headwords << entry[QStringLiteral("headword")].toString();
    }
    EXPECT_TRUE(headwords.contains(QStringLiteral("bank")));
    EXPECT_TRUE(tsv.out.contains(QString::fromUtf8("bank\t2\tverb\tவங்கியில் போடு\tdo business with a bank or keep "
                                                   "an account at a bank | put into a bank account\n").toUtf8()));

    struct Case { QStringList arguments; int exitCode; const char* stderrHas; };
    for (const Case& c : {Case{{QStringLiteral("dump"), QStringLiteral("--tsv")}, 2, "unexpected argument --tsv"},
                          Case{{QStringLiteral("dump"), QStringLiteral("bank")}, 2, "unexpected argument bank"}}) {
        const ProgramRun run = runProgram(home, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.stderrHas)) << run.err.toStdString();
    }
    QFile::remove(home.databasePath());
    const ProgramRun missing = runProgram(home, {QStringLiteral("dump")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("Could not find file")) << missing.err.toStdString();
}
