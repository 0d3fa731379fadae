#pragma once

#include <QString>

// How a stored word travels through the program: the lookup key a typed word becomes, the text the
// result list shows for a stored word, and the key the entry display looks that text up with.
// The builder uses these to give every row a word the program can reach and to check that it does.
namespace orvo::store::builder {

// The text with apostrophes, spaces, hyphens, underscores, em dashes, semicolons and commas removed.
QString stripSeparators(const QString& text);

// The stored form of a headword: separators removed, lower case (the store compares without case, so
// two headwords that differ only in case would be one).
QString lookupForm(const QString& headword);

// True when the word ends in a digit 0-9: the result list shows it as a numbered homonym.
bool endsInDigit(const QString& word);

// The result-list text of a stored word: a final digit d becomes "(d)" (bank2 -> bank(2)).
// Blanks around the word are dropped first, as the derived-word listers do.
QString listText(const QString& storedWord);

// The key the entry display looks a list text up with: separators removed, then a final "(d)" with d in
// 1-9 loses its parentheses.
QString openKey(const QString& listText);

} // namespace orvo::store::builder
