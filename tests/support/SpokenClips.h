#pragma once

#include "store/DictionaryWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace orvo::testing {

// A real pronunciation clip (Ogg Opus) of text, made by the clip builder's own voice and encoder.
// Clips are made once per text for the whole test program.
QByteArray spokenClip(const QString& text);

// Writes clip archives into a program folder: each (word, text) gets a clip of text, stored in the
// archive of the word's first letter. Returns the sound rows that play them.
QList<store::SoundRow> writeClipArchives(const QString& programFolder,
                                         const QList<std::pair<QString, QString>>& words);

// The program folder of the home a dictionary at databasePath belongs to (<home>/system/Win2sys.dll).
QString homeOfDictionary(const QString& databasePath);

} // namespace orvo::testing
