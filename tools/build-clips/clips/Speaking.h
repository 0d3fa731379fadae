#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvo::clips {

class Voice;

// One finished clip: the voice's speech, trimmed and encoded. Empty when the voice gave nothing to
// hear.
QByteArray makeClip(const Voice& voice, const QString& text);

// The worker's side of a parallel run: reads texts (UTF-8, one a line) from inPath and writes their
// clips to outPath, each as its length (4 bytes, little-endian) and its bytes. Returns false (with the
// reason) when a file cannot be read or written.
bool speakFile(const QString& inPath, const QString& outPath, QString& error);

// Makes the clips of texts in `jobs` processes of program (run as `program --speak IN OUT`), each
// taking every jobs-th text. Returns the clips in the order of texts; throws std::runtime_error when a
// worker fails.
QList<QByteArray> speakInParallel(const QString& program, const QStringList& texts, int jobs);

} // namespace orvo::clips
