#pragma once

#include <QString>
#include <QVariantList>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// A query of a lister: the fixed text with `?` placeholders and the values bound to them.
struct ListQuery {
    QString sql;
    QVariantList params;
};

// The result list holds at most this many items; the lister that meets the limit says so and stops.
inline constexpr int kResultListCapacity = 32701;

// The capacity rule: true when the list is full, after telling the user so.
bool listIsFull(frame::MainWindow& window);

// The list text of a stored word: a final digit becomes a homonym number, bank2 -> bank(2).
QString resultListText(const QString& word);

// The listers append to lstMainWords and keep ResultKeys parallel to it (key = list text, "%", source).
// Each reports the rows it listed, or 0 when it stopped at the capacity or on a failure; what it had
// already listed stays.

// Headwords (word, content, WordID rows), then the derived words of the last listed headword that the
// list does not hold yet. Keys end with the search text as typed.
int DumptoResult(frame::MainWindow& window, const ListQuery& query, const QString& typed);

// Derived words (SubWord, Word, HWord rows) of the word search: the list shows Word, the key ends with
// HWord. A text listed again replaces its earlier item.
int DumpSubWords(frame::MainWindow& window, const ListQuery& query);

// Derived words of the extended search: numbered homonyms always, a plain word only into an empty list.
// Counts every row, listed or not.
int DumptoResultSubwords(frame::MainWindow& window, const ListQuery& query);

// The count label after a search that listed n items: the caption in the interface language, sized to
// its text. In Tamil the extended search writes more than one match a point smaller; the word search
// also shows the label.
enum class CountOf { WordSearch, ExtendedSearch };
void showMatchCount(frame::MainWindow& window, int n, CountOf search);

// Removes every item but the last whose text equals text, with its key.
void RemoveDuplicateResult(frame::MainWindow& window, const QString& text);

} // namespace orvo::lookup
