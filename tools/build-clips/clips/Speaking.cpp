#include "clips/Speaking.h"

#include "clips/OggOpus.h"
#include "clips/Voice.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>
#include <stdexcept>

namespace orvo::clips {

QByteArray makeClip(const Voice& voice, const QString& text)
{
    const Voice::Speech speech = voice.speak(text.toLatin1());
    const std::vector<qint16> trimmed = trimSilence(speech.samples, speech.sampleRate);
    if (trimmed.empty())
        return {};
    return encodeOggOpus(trimmed, speech.sampleRate);
}

bool speakFile(const QString& inPath, const QString& outPath, QString& error)
{
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) {
        error = inPath + QStringLiteral(": ") + in.errorString();
        return false;
    }
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = outPath + QStringLiteral(": ") + out.errorString();
        return false;
    }
    const Voice voice;
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        const QByteArray clip = makeClip(voice, QString::fromUtf8(line));
        const quint32 size = qToLittleEndian(quint32(clip.size()));
        if (out.write(reinterpret_cast<const char*>(&size), 4) != 4 || out.write(clip) != clip.size()) {
            error = outPath + QStringLiteral(": ") + out.errorString();
            return false;
        }
    }
    return out.flush();
}

QList<QByteArray> speakInParallel(const QString& program, const QStringList& texts, int jobs)
{
    jobs = std::max(1, std::min<int>(jobs, int(texts.size())));
    QList<QByteArray> clips(texts.size());
    if (texts.isEmpty())
        return clips;
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("no folder for the workers' files");

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int j = 0; j < jobs; ++j) {
        QFile list(work.filePath(QStringLiteral("texts-%1").arg(j)));
        if (!list.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write " + list.fileName().toStdString());
        for (qsizetype i = j; i < texts.size(); i += jobs)
            list.write(texts[i].toUtf8() + '\n');
        list.close();
        auto worker = std::make_unique<QProcess>();
        // The synthesiser writes notes about unknown units to the error stream, nothing to act on; a
        // worker reports its own failure on its output.
        worker->setStandardErrorFile(QProcess::nullDevice());
        worker->start(program, {QStringLiteral("--speak"), list.fileName(), work.filePath(QStringLiteral("clips-%1").arg(j))});
        workers.push_back(std::move(worker));
    }
    for (int j = 0; j < jobs; ++j) {
        QProcess& worker = *workers[std::size_t(j)];
        worker.waitForFinished(-1);
        if (worker.exitStatus() != QProcess::NormalExit || worker.exitCode() != 0)
            throw std::runtime_error("a speaking process failed: "
                                     + QString::fromLocal8Bit(worker.readAllStandardOutput()).trimmed().toStdString()
                                     + " (" + worker.errorString().toStdString() + ")");
        QFile result(work.filePath(QStringLiteral("clips-%1").arg(j)));
        if (!result.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + result.fileName().toStdString());
        const QByteArray all = result.readAll();
        qsizetype at = 0;
        for (qsizetype i = j; i < texts.size(); i += jobs) {
            if (at + 4 > all.size())
                throw std::runtime_error("a speaking process left its clips unfinished");
            const quint32 size = qFromLittleEndian<quint32>(all.constData() + at);
            at += 4;
            if (at + qsizetype(size) > all.size())
                throw std::runtime_error("a speaking process left its clips unfinished");
            clips[i] = all.mid(at, size);
            at += size;
        }
    }
    return clips;
}

} // namespace orvo::clips
