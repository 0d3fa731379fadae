#pragma once

#include <QString>

namespace orvo::store {

// The separator strippers that turn typed text into a lookup key. Each removes every occurrence of one
// character and leaves everything else (case, order) as it is.
QString StripApostrophes(QString& text); // also writes the result back into text
QString StripSpaces(const QString& text);
QString StripHyphens(const QString& text);
QString StripUnderscores(const QString& text);
QString StripDashes(const QString& text); // the em dash (Windows-1252 byte 0x97)
QString StripSemicolons(const QString& text);
QString StripCommas(const QString& text);

// The text through all seven strippers: the key the word search, the entry display and Next/Previous
// look words up by.
QString lookupKey(QString text);

// The key a result-list item's entry is stored under: the lookup key of its text, and for a homonym as
// the list shows it the digit without its parentheses (bank(1) is bank1).
QString entryKeyOf(const QString& listText);

} // namespace orvo::store
