#include "platform/MediaPlayer.h"

#include "platform/Log.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace orvo::platform {

PlayOutcome PlayMediaFile(const QString& path, int timeoutMs)
{
    // A player of its own for each playing: nothing of one clip can leak into the next.
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);

    PlayOutcome outcome = PlayOutcome::TimedOut;
    bool finished = false; // the player may report before the wait begins
    QEventLoop loop;
    const auto finish = [&](PlayOutcome how) {
        if (finished)
            return;
        finished = true;
        outcome = how;
        loop.quit();
    };
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            finish(PlayOutcome::Ended);
        else if (status == QMediaPlayer::InvalidMedia)
            finish(PlayOutcome::Failed);
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop,
                     [&](QMediaPlayer::Error, const QString& message) {
                         qCDebug(lcFailures) << "playing" << path << "failed:" << message;
                         finish(PlayOutcome::Failed);
                     });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);

    player.setSource(QUrl::fromLocalFile(path));
    if (!finished)
        player.play();
    if (!finished) {
        timeout.start(timeoutMs);
        // Painting goes on; clicks and keys wait for the end.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    player.stop();
    player.setSource(QUrl()); // lets go of the file before the caller deletes it
    return outcome;
}

void chooseMediaBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

} // namespace orvo::platform
