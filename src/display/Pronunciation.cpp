#include "display/Pronunciation.h"

#include "display/WordPickUp.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "platform/Errors.h"
#include "platform/InstallHome.h"
#include "platform/Log.h"
#include "platform/PlainMessageBox.h"
#include "platform/RichTextView.h"
#include "store/Database.h"
#include "store/LookupKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvo::display {

using platform::InstallHome;

namespace {

QString programFolderFile()
{
    return QDir(InstallHome::current().programFolder()).filePath(QLatin1String(kPlayingFileName));
}

QString userFolderFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(kPlayingFileName));
}

// Deletes a Wave.mp3 left in the program's folder or the per-user folder.
void removePlayingFile()
{
    for (const QString& path : {programFolderFile(), userFolderFile()}) {
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    }
}

// Writes the clip at path; false (with the reason) when the file cannot be made or filled.
bool writeClipFile(const QString& path, const QByteArray& clip, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.write(clip) != clip.size() || !file.flush()) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        file.close();
        QFile::remove(path);
        return false;
    }
    return true;
}

void showPronunciationNotAvailable()
{
    const bool tamil = programState().tamilInterface();
    frame::ShowMessage(frame::interfaceText(frame::Text::PronunciationNotAvailable), frame::kMsgBoxInformation,
                       frame::englishText(tamil ? frame::Text::PronunciationNotAvailable
                                                : frame::Text::PronunciationTooltip));
}

// The classic form of a failure the user is told about plainly: its description, seven spaces, its number.
void showFailure(const QString& description, int number)
{
    platform::showPlainMessage(description + QStringLiteral("       ") + QString::number(number));
}

} // namespace

std::optional<QString> clipReferenceOf(const store::Database& db, const QString& word)
{
    store::Recordset row = db.openRecordset(QStringLiteral("Select * from sound where word = ?"),
                                            {store::lookupKey(word)});
    std::optional<QString> reference;
    if (!row.eof())
        reference = row.field(1).toString();
    row.close();
    return reference;
}

store::ClipRead readReferencedClip(const QString& reference)
{
    const store::ClipReference clip = store::parseClipReference(reference);
    if (clip.archive.isNull())
        return {store::ClipRead::NoSuchClip, {}, QStringLiteral("an empty clip reference"), 0};
    const QString archive = platform::resolvePath(InstallHome::current().programFolder(),
                                                  QLatin1Char('\\') + store::clipArchiveName(clip.archive));
    return store::readClip(archive, clip.number);
}

ClipPlaying playClip(const QByteArray& clip)
{
    ClipPlaying playing;
    removePlayingFile();
    QString path = programFolderFile();
    if (!writeClipFile(path, clip, playing.error)) {
        // A program folder the user cannot write to: the per-user folder takes the file.
        path = userFolderFile();
        if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()) || !writeClipFile(path, clip, playing.error))
            return playing;
    }
    playing.written = true;
    playing.error.clear();
    playing.outcome = platform::PlayMediaFile(path);
    QFile::remove(path);
    return playing;
}

platform::PlayOutcome PlayPronunciation(const QString& reference)
{
    removePlayingFile();
    const store::ClipRead clip = readReferencedClip(reference);
    switch (clip.status) {
    case store::ClipRead::Missing:
        frame::ShowMessage(frame::interfaceText(frame::Text::FilesMissing), frame::kMsgBoxInformation,
                           frame::englishText(frame::Text::FilesMissing));
        return platform::PlayOutcome::Failed;
    case store::ClipRead::Unreadable:
        showFailure(clip.detail, clip.errorNumber);
        return platform::PlayOutcome::Failed;
    case store::ClipRead::NoSuchClip:
        qCDebug(platform::lcFailures, "pronunciation: %s", qPrintable(clip.detail));
        showPronunciationNotAvailable();
        return platform::PlayOutcome::Failed;
    case store::ClipRead::Read:
        break;
    }
    const ClipPlaying playing = playClip(clip.bytes);
    if (!playing.written)
        showFailure(playing.error, platform::kPermissionDenied);
    else if (playing.outcome != platform::PlayOutcome::Ended)
        qCDebug(platform::lcFailures, "pronunciation: clip %s did not play to its end", qPrintable(reference));
    return playing.outcome;
}

void rtfDisplayMouseDown(frame::MainWindow& window, int button, int shift)
{
    WindowState& state = window.state();
    if (button != 1 || shift != 2) {
        // The claim is for the click of the pronunciation press alone. When a message box took that
        // press's release, no click came to clear it, and it must not swallow this press's click.
        state.DisplayMouseDown = false;
        return;
    }
    platform::RichTextView& view = *window.controls().rtfDisplay;
    try {
        state.DisplayMouseDown = true;
        view.setFocus();
        if (view.selStart() < view.text().size() && view.selLength() == 0) {
            state.SearchKind = kPickedWordSearch;
            state.PickedWord = PickWordAtCaret(view.text(), view.selStart()).word;
        }
        // The caret goes back to the start, but the entry stays where the reader had scrolled it: the
        // next word to hear is usually near the last.
        view.setSelStartKeepingView(0);
        const std::optional<QString> reference = clipReferenceOf(programState().DictionaryDb, state.PickedWord);
        if (!reference) {
            window.unsetCursor();
            showPronunciationNotAvailable();
        } else {
            PlayPronunciation(*reference);
        }
    } catch (const store::StoreError& error) {
        platform::logSwallowed("pronunciation", error);
        window.unsetCursor();
    } catch (const platform::RuntimeError& error) {
        platform::logSwallowed("pronunciation", error);
        window.unsetCursor();
    }
}

void connectPronunciation(frame::MainWindow& window)
{
    QObject::connect(window.controls().rtfDisplay, &platform::RichTextView::mouseDown, &window,
                     [&window](int button, int shift, QPoint) { rtfDisplayMouseDown(window, button, shift); });
}

} // namespace orvo::display
