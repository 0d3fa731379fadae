#include "app/SayCommand.h"

#include "display/Pronunciation.h"
#include "frame/Texts.h"
#include "platform/Ansi.h"
#include "platform/InstallHome.h"
#include "platform/Settings.h"
#include "store/Database.h"

#include <QFile>
#include <QTextStream>

namespace orvo::app {

namespace {

enum Result { Said = 0, NoClip = 1, Broken = 2 };

Result say(const store::Database& db, const QString& word, const QString& output, QTextStream& err)
{
    const std::optional<QString> reference = display::clipReferenceOf(db, word);
    if (!reference) {
        err << word << ": " << frame::englishText(frame::Text::PronunciationNotAvailable) << '\n';
        return NoClip;
    }
    const store::ClipRead clip = display::readReferencedClip(*reference);
    switch (clip.status) {
    case store::ClipRead::Missing:
        err << word << ": " << frame::englishText(frame::Text::FilesMissing) << " (" << clip.detail << ")\n";
        return Broken;
    case store::ClipRead::Unreadable:
    case store::ClipRead::NoSuchClip:
        err << word << ": the clip archive is damaged (" << clip.detail << ")\n";
        return Broken;
    case store::ClipRead::Read:
        break;
    }
    if (!output.isEmpty()) {
        QFile file(output);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(clip.bytes) != clip.bytes.size()
            || !file.flush()) {
            err << output << ": " << file.errorString() << '\n';
            return Broken;
        }
        return Said;
    }
    const display::ClipPlaying playing = display::playClip(clip.bytes);
    if (!playing.written) {
        err << playing.error << '\n';
        return Broken;
    }
    if (playing.outcome != platform::PlayOutcome::Ended) {
        err << word << ": the clip could not be played\n";
        return Broken;
    }
    return Said;
}

} // namespace

int runSayCommand(const QStringList& arguments)
{
    QTextStream err(stderr);
    const auto usage = [&err] {
        err << "usage: orvo-dictionary say WORD...\n"
               "       orvo-dictionary say --output FILE WORD\n";
        return Broken;
    };
    QString output;
    QStringList words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--output")) {
            if (i + 1 == arguments.size())
                return usage();
            output = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--"))) {
            return err << "orvo-dictionary say: unknown option " << argument << '\n', Broken;
        } else {
            words << argument;
        }
    }
    if (words.isEmpty() || (!output.isEmpty() && words.size() != 1))
        return usage();

    store::Database db;
    try {
        db = store::Database::open(platform::resolvePath(platform::InstallHome::current().systemDirectory(),
                                                         QStringLiteral("\\Win2sys.dll")),
                                   false, true, platform::databaseConnectString());
    } catch (const store::StoreError& error) {
        err << "orvo-dictionary: the dictionary could not be opened: " << error.description() << '\n';
        return Broken;
    }

    int worst = Said;
    for (const QString& word : words) {
        // The dictionary's text is Windows-1252, one character a byte.
        Result result = Broken;
        try {
            result = say(db, platform::fromAnsi(platform::toAnsi(word)), output, err);
        } catch (const store::StoreError& error) {
            err << word << ": " << error.description() << '\n';
        }
        worst = std::max(worst, int(result));
    }
    return worst;
}

} // namespace orvo::app
