#include "display/Pronunciation.h"
#include "platform/Settings.h"
#include "store/DictionaryWriter.h"
#include "support/SpokenClips.h"
#include "support/TestHome.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using orvo::testing::TestHome;

namespace {

struct ProgramRun {
    int exitCode = -1;
    QByteArray err;
};

ProgramRun runProgram(const TestHome& home, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_MEDIA_BACKEND")); // the program chooses its backend itself
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVO_BINARY_DIR "/orvo-dictionary"),
                  QStringList{QStringLiteral("--home"), home.path(), QStringLiteral("say")} + arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

// What GStreamer makes of a file: its duration in milliseconds when it finds an audio stream, else -1.
qint64 audioDuration(const QString& path)
{
    QMediaPlayer player;
    QAudioOutput output; // without an output the player makes no pipeline to read the file with
    player.setAudioOutput(&output);
    player.setSource(QUrl::fromLocalFile(path));
    // The duration comes once the stream has been read, after the media counts as loaded.
    const bool known = QTest::qWaitFor([&] {
        return (player.mediaStatus() == QMediaPlayer::LoadedMedia && player.duration() > 0)
            || player.mediaStatus() == QMediaPlayer::InvalidMedia;
    }, 10000);
    return known && player.mediaStatus() == QMediaPlayer::LoadedMedia && player.hasAudio() ? player.duration() : -1;
}

// The fixture dictionary with clips for bank and ice cream; river's archive is missing and run's clip
// lies beyond its archive's table.
class SayCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(home.databasePath());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVO_BINARY_DIR "/fixtures/fixture.dll"), home.databasePath()));
        QList<orvo::store::SoundRow> rows =
            orvo::testing::writeClipArchives(home.path(), {{"bank", "bank"}, {"icecream", "ice cream"}});
        rows << orvo::store::SoundRow{"river", "q1"} << orvo::store::SoundRow{"run", "b99"};
        orvo::store::replaceSoundRows(home.databasePath(), orvo::platform::databasePassword(), rows);
    }
    TestHome home;
};

} // namespace

TEST_F(SayCommand, OutputWritesTheClipAsAudio)
{
    const QString file = home.programFile(QStringLiteral("out/bank.ogg"));
    QDir().mkpath(home.programFile(QStringLiteral("out")));
    const ProgramRun run = runProgram(home, {QStringLiteral("--output"), file, QStringLiteral("Bank")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), orvo::testing::spokenClip(QStringLiteral("bank")));
    const qint64 duration = audioDuration(file);
    EXPECT_GT(duration, 200) << "GStreamer finds an audio stream of a spoken word";
    EXPECT_LT(duration, 2000);
}

TEST_F(SayCommand, PlaysWordsAndReportsThoseItCannot)
{
    const struct {
        QStringList arguments;
        int exitCode;
        const char* error; // a part of the error output
    } cases[] = {
        {{"bank"}, 0, ""},
        {{"ice-cream"}, 0, ""}, // found by its key without separators
        {{"bank", "zebra"}, 1, "zebra: Pronunciation help not available"},
        {{"river"}, 2, "Files Missing. Reinstall the Software"},
        {{"run"}, 2, "damaged"},
        {{}, 2, "usage"},
        {{"--output"}, 2, "usage"},
        {{"--output", "x.ogg", "bank", "icecream"}, 2, "usage"},
        {{"--loud", "bank"}, 2, "unknown option --loud"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(home, c.arguments);
        const std::string name = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.error)) << name << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(home.programFile(QLatin1String(orvo::display::kPlayingFileName)))) << name;
    }

    home.remove(QStringLiteral("system/Win2sys.dll"));
    const ProgramRun run = runProgram(home, {QStringLiteral("bank")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("could not be opened")) << run.err.toStdString();
}
