#pragma once

#include <QString>

namespace drawpictures {

// The abbreviations document Abbr1.txt, written as HTML (the entry view loads it as rich text), from
// the table data/abbr/abbreviations.tsv. Throws std::runtime_error on unreadable or malformed input.
void writeAbbreviations(const QString& dataDir, const QString& outputPath);

// The help document Dictionary.hlp, written as HTML, from data/help/Dictionary.html with its Tamil
// markers filled in and the Tamil99 key table from data/help/tamil99.tsv.
void writeHelp(const QString& dataDir, const QString& outputPath);

} // namespace drawpictures
