#include "store/ClipArchive.h"

#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace orvo::store {

namespace {

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r';
}

// The leading number of text from place from on, as the classic numeric conversion reads it.
double leadingNumber(const QString& text, qsizetype from)
{
    QString number;
    bool digits = false, point = false, exponent = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (isBlank(ch))
            continue;
        const QChar last = number.isEmpty() ? QChar() : number.back();
        if (ch.isDigit() && ch.unicode() < 0x80) {
            number += ch;
            digits = true;
        } else if ((ch == u'+' || ch == u'-') && (number.isEmpty() || last == u'e')) {
            number += ch;
        } else if (ch == u'.' && !point && !exponent) {
            number += ch;
            point = true;
        } else if ((ch == u'e' || ch == u'E' || ch == u'd' || ch == u'D') && digits && !exponent) {
            number += u'e';
            exponent = true;
        } else {
            break;
        }
    }
    // An exponent without digits of its own is not part of the number.
    while (!number.isEmpty() && !number.back().isDigit() && number.back() != u'.')
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    return digits && ok ? value : 0.0;
}

quint32 bigEndian32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

void appendBigEndian32(QByteArray& out, quint32 value)
{
    out.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

ClipRead failed(ClipRead::Status status, const QString& detail)
{
    ClipRead result;
    result.status = status;
    result.detail = detail;
    return result;
}

ClipRead unreadable(const QFile& file)
{
    ClipRead result = failed(ClipRead::Unreadable, QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    result.errorNumber = file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError
        ? platform::kPermissionDenied
        : platform::kDeviceIOError;
    return result;
}

} // namespace

ClipReference parseClipReference(const QString& reference)
{
    ClipReference out;
    if (reference.isEmpty())
        return out;
    out.archive = reference.front();
    const double value = leadingNumber(reference, 1);
    // Anything past the offsets' range names no clip; keep it there rather than let it wrap.
    constexpr double limit = 1e12;
    out.number = std::isfinite(value) ? qint64(std::nearbyint(std::clamp(value, -limit, limit))) : qint64(limit);
    return out;
}

QString clipArchiveName(QChar archive)
{
    return QString(archive) + QStringLiteral("comb");
}

ClipRead readClip(const QString& path, qint64 number)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return failed(ClipRead::Missing, QStringLiteral("%1: no such archive").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file);

    const qint64 size = file.size();
    const auto entry = [&file, size](qint64 place, quint32& value) {
        char bytes[4];
        if (place + 4 > size || !file.seek(place) || file.read(bytes, 4) != 4)
            return false;
        value = bigEndian32(bytes);
        return true;
    };
    quint32 tableEnd = 0;
    if (!entry(0, tableEnd))
        return failed(ClipRead::NoSuchClip, QStringLiteral("%1: too short for an offset table").arg(path));
    // Both entries of the clip must lie in the table, which ends where the first clip begins.
    if (number < 1 || 4 * number + 4 > qint64(tableEnd))
        return failed(ClipRead::NoSuchClip,
                      QStringLiteral("%1: clip %2 is not in the archive's table").arg(path).arg(number));
    quint32 start = 0, end = 0;
    if (!entry(4 * (number - 1), start) || !entry(4 * number, end))
        return failed(ClipRead::NoSuchClip, QStringLiteral("%1: the offset table is cut short").arg(path));
    const qint64 last = end == 0 ? size : qint64(end);
    if (start < tableEnd || last <= qint64(start) || last > size)
        return failed(ClipRead::NoSuchClip, QStringLiteral("%1: clip %2 runs from byte %3 to %4 of %5")
                                                .arg(path).arg(number).arg(start).arg(last).arg(size));
    ClipRead result;
    if (!file.seek(start))
        return unreadable(file);
    result.bytes = file.read(last - start);
    if (result.bytes.size() != last - start)
        return unreadable(file);
    result.status = ClipRead::Read;
    return result;
}

QByteArray buildClipArchive(const QList<QByteArray>& clips)
{
    const qint64 tableSize = 4 * (qint64(clips.size()) + 1);
    qint64 total = tableSize;
    for (const QByteArray& clip : clips)
        total += clip.size();
    if (total > qint64(std::numeric_limits<quint32>::max()))
        throw std::length_error("the clips do not fit one archive's 32-bit offsets");

    QByteArray out;
    out.reserve(total);
    qint64 offset = tableSize;
    for (const QByteArray& clip : clips) {
        appendBigEndian32(out, quint32(offset));
        offset += clip.size();
    }
    appendBigEndian32(out, 0); // the last clip runs to the end of the file
    for (const QByteArray& clip : clips)
        out.append(clip);
    return out;
}

} // namespace orvo::store
