// build-clips: makes the pronunciation clips of the dictionary's words and writes their sound rows.
//
//   build-clips --dictionary FILE --out DIR --frequency FILE --top N --everyday DIR [--all] [--jobs N]
//
// Chooses the words (the headwords and derived forms among the first N words of the frequency list,
// and every everyday entry; with --all every headword as well), speaks those the archives in DIR do
// not hold yet in `jobs` processes, writes the archives (acomb, bcomb, ...) and their manifest into
// DIR, and replaces the sound table of the dictionary FILE. Exit code 0 on success, 1 on a failure,
// 2 on bad usage.
//
//   build-clips --speak IN OUT
//
// is one of those processes: it speaks the texts of IN into OUT (see Speaking.h).
#include "clips/ClipLibrary.h"
#include "clips/ClipWords.h"
#include "clips/Speaking.h"
#include "clips/Voice.h"
#include "platform/Settings.h"
#include "store/Database.h"
#include "store/DictionaryWriter.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <stdexcept>
#include <sys/resource.h>

using namespace orvo::clips;

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

// The first `top` words of the frequency list (`word<TAB>count` a line, most frequent first).
QStringList frequentWords(const QString& path, int top)
{
    QStringList out;
    for (const QString& line : readText(path).split(u'\n')) {
        if (out.size() >= top)
            break;
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty())
            out << line.section(u'\t', 0, 0).trimmed();
    }
    return out;
}

// The headwords of the everyday entries: the `entry HEADWORD` lines of every .txt file.
QStringList everydayHeadwords(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        for (const QString& line : readText(dir.filePath(name)).split(u'\n')) {
            if (line.startsWith(QLatin1String("entry ")))
                out << line.mid(6).trimmed();
        }
    }
    return out;
}

// Processor seconds of this process and of the speaking processes it waited for.
double processorSeconds()
{
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

int usage()
{
    std::fputs("usage: build-clips --dictionary FILE --out DIR --frequency FILE --top N --everyday DIR [--all] [--jobs N]\n",
               stderr);
    return 2;
}

int speak(const QString& in, const QString& out)
{
    QString error;
    if (speakFile(in, out, error))
        return 0;
    // The error stream carries the synthesiser's notes; the parent reads this one.
    std::fprintf(stdout, "%s\n", qPrintable(error));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == u"--speak") {
        try {
            return speak(args[2], args[3]);
        } catch (const std::exception& e) {
            std::fprintf(stdout, "%s\n", e.what());
            return 1;
        }
    }

    QString dictionary, out, frequency, everyday;
    int top = 0;
    int jobs = QThread::idealThreadCount();
    ClipSet set = ClipSet::Frequent;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--all") {
            set = ClipSet::All;
            continue;
        }
        if (i + 1 >= args.size())
            return usage();
        const QString value = args[++i];
        bool ok = true;
        if (a == u"--dictionary")
            dictionary = value;
        else if (a == u"--out")
            out = value;
        else if (a == u"--frequency")
            frequency = value;
        else if (a == u"--everyday")
            everyday = value;
        else if (a == u"--top")
            top = value.toInt(&ok);
        else if (a == u"--jobs")
            jobs = value.toInt(&ok);
        else
            return usage();
        if (!ok)
            return usage();
    }
    if (dictionary.isEmpty() || out.isEmpty() || frequency.isEmpty() || everyday.isEmpty() || top < 0 || jobs < 1)
        return usage();

    QElapsedTimer timer;
    timer.start();
    try {
        const QString password = orvo::platform::databasePassword();
        DictionaryWords words;
        {
            const orvo::store::Database db =
                orvo::store::Database::open(dictionary, false, true, orvo::platform::databaseConnectString());
            words = readDictionaryWords(db);
        }
        const QList<ClipRequest> clips =
            chooseClips(words, frequentWords(frequency, top), everydayHeadwords(everyday), set);
        const QString program = QCoreApplication::applicationFilePath();
        const LibraryReport report = writeArchives(out, Voice::fingerprint(), clips, [&](const QStringList& texts) {
            return speakInParallel(program, texts, jobs);
        });
        orvo::store::replaceSoundRows(dictionary, password, report.rows);
        writeManifest(out, report.manifest);

        const double seconds = double(timer.elapsed()) / 1000.0;
        const double cpu = processorSeconds();
        std::printf("clips: %d in %s (%d reused, %d spoken in %d processes, %d without sound); %d archives "
                    "rewritten, %.1f MB; %lld sound rows; %.1f s, %.1f processor s (%.0f clips spoken a "
                    "processor second)\n",
                    report.clips, qPrintable(QDir::toNativeSeparators(out)), report.reused, report.spoken, jobs,
                    report.silent, report.archivesWritten, double(report.bytes) / 1e6,
                    static_cast<long long>(report.rows.size()), seconds, cpu, report.spoken / std::max(cpu, 0.001));
    } catch (const orvo::store::StoreError& e) {
        std::fprintf(stderr, "build-clips: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "build-clips: %s\n", e.what());
        return 1;
    }
    return 0;
}
