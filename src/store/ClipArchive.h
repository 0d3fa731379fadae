#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace orvo::store {

// Pronunciation clips are kept in archives in the program's folder, named by one character and "comb"
// (acomb, bcomb, ...). An archive begins with a table of offsets, each an unsigned 32-bit number stored
// most significant byte first and counted from the start of the file: entry n (from 1), at byte
// 4(n - 1), is where clip n begins, and entry n + 1 is where it ends. An end of 0 means the clip runs to
// the end of the file. A clip is stored exactly as it is played.

// The sound table's clip reference: the archive's character, then the clip number in decimal.
struct ClipReference {
    QChar archive;   // null for an empty reference
    qint64 number = 0; // outside 1..2^32 for a reference that names no clip
};

// The number is read as a leading number: blanks are skipped, then an optional sign, digits, a
// fraction and an exponent; reading stops at the first character that cannot belong to it, and no
// digits read as 0. The value is rounded half to even.
ClipReference parseClipReference(const QString& reference);

// The archive's file name: the character followed by "comb".
QString clipArchiveName(QChar archive);

struct ClipRead {
    enum Status {
        Read,       // bytes holds the clip
        Missing,    // no archive file of that name
        Unreadable, // the file exists but cannot be opened or read
        NoSuchClip, // the number lies outside the archive's table, or the clip's bytes outside the file
    };
    Status status = Missing;
    QByteArray bytes;
    QString detail;      // what went wrong, for the log and the terminal
    int errorNumber = 0; // Unreadable: the run-time error number (70 permission denied, 57 device I/O)
};

// Reads clip number from the archive at path. Only the two table entries and the clip itself are read.
ClipRead readClip(const QString& path, qint64 number);

// An archive holding the clips in order: clip n is the nth of the list. The last clip's end is
// written as 0. Throws std::length_error when the archive would not fit the 32-bit offsets.
QByteArray buildClipArchive(const QList<QByteArray>& clips);

} // namespace orvo::store
