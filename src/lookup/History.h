#pragma once

#include <QString>
#include <QStringList>

namespace orvo::lookup {

// The largest history file read: ten entries take a few kilobytes; a larger file is none of ours.
inline constexpr qint64 kLargestHistoryFile = 1024 * 1024;

// Reads a search-box history: one entry per line, ANSI text. Throws platform::RuntimeError 53 when the
// file does not exist (76 when its folder does not), so that start-up reports the broken installation;
// 75 when the path is a folder or no plain file, or the file is larger than kLargestHistoryFile.
QStringList readHistoryFile(const QString& path);

// Replaces the history file with entries, one per line ended by CR LF. The new file is written beside
// the old one and renamed over it, so a crash or a full disk never leaves a half-written history.
// Throws platform::RuntimeError with a clear description when the file cannot be written.
void writeHistoryFile(const QString& path, const QStringList& entries);

} // namespace orvo::lookup
