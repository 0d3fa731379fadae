#include "platform/MediaPlayer.h"
#include "support/SpokenClips.h"
#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvo::platform;
using orvo::testing::TempDir;
using orvo::testing::spokenClip;

TEST(MediaPlayer, PlaysARealClipToItsEnd)
{
    TempDir dir;
    // The clips are Ogg Opus; the player knows them by their content, whatever the name.
    const QString path = dir.write(QStringLiteral("Wave.mp3"), spokenClip(QStringLiteral("pronunciation")));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(PlayMediaFile(path), PlayOutcome::Ended);
    EXPECT_GE(timer.elapsed(), 500) << "it returns when the clip has been played, not when it has started";
    EXPECT_EQ(PlayMediaFile(path), PlayOutcome::Ended) << "a second playing works the same";
}

TEST(MediaPlayer, FilesThatCannotBePlayedFailAtOnce)
{
    TempDir dir;
    QByteArray noise(4000, 0);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char(i * 7919 % 251);
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("none.mp3"))},
        {"empty", dir.write(QStringLiteral("empty.mp3"), QByteArray())},
        {"noise", dir.write(QStringLiteral("noise.mp3"), noise)},
        {"cut clip", dir.write(QStringLiteral("cut.mp3"), spokenClip(QStringLiteral("river")).left(40))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayMediaFile(c.path, 20000), PlayOutcome::Failed) << c.name;
}

TEST(MediaPlayer, StopsAtTheTimeOut)
{
    TempDir dir;
    const QString path = dir.write(QStringLiteral("long.mp3"),
                                   spokenClip(QStringLiteral("a rather long sentence that takes some seconds to say")));
    EXPECT_EQ(PlayMediaFile(path, 300), PlayOutcome::TimedOut);
}

TEST(MediaPlayer, TheWindowsKeepRunningWhileItPlays)
{
    TempDir dir;
    const QString path = dir.write(QStringLiteral("Wave.mp3"), spokenClip(QStringLiteral("window")));
    QElapsedTimer timer;
    timer.start();
    qint64 timerRanAt = -1;
    QTimer::singleShot(50, [&] { timerRanAt = timer.elapsed(); });
    EXPECT_EQ(PlayMediaFile(path), PlayOutcome::Ended);
    EXPECT_GE(timerRanAt, 0) << "timers (and painting) go on during the wait";
    EXPECT_LT(timerRanAt + 100, timer.elapsed()) << "... not only after it";
}
