#include "lookup/ResultList.h"

#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/ResultItems.h"
#include "frame/Texts.h"
#include "platform/Fonts.h"
#include "platform/Log.h"
#include "store/StoreError.h"

#include <QLabel>
#include <QListWidget>

namespace orvo::lookup {

using frame::appendResult;

namespace {

bool endsInDigit(const QString& word)
{
    return !word.isEmpty() && word.back() >= QLatin1Char('0') && word.back() <= QLatin1Char('9');
}

// Derived words are tested trimmed for a homonym digit but listed as stored when they have none.
QString derivedListText(const QString& word)
{
    const QString trimmed = word.trimmed();
    return endsInDigit(trimmed) ? resultListText(trimmed) : word;
}

bool listHolds(const QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return true;
    }
    return false;
}

void restorePointer(frame::MainWindow& window)
{
    window.unsetCursor();
}

} // namespace

bool listIsFull(frame::MainWindow& window)
{
    if (window.controls().lstMainWords->count() < kResultListCapacity)
        return false;
    frame::ShowMessage(frame::interfaceText(frame::Text::TooManyWords), frame::kMsgBoxInformation,
                       frame::englishText(frame::Text::DictionaryTitle));
    return true;
}

QString resultListText(const QString& word)
{
    if (!endsInDigit(word))
        return word;
    return word.left(word.size() - 1) + QLatin1Char('(') + word.back() + QLatin1Char(')');
}

int DumptoResult(frame::MainWindow& window, const ListQuery& query, const QString& typed)
{
    WindowState& state = window.state();
    QListWidget* list = window.controls().lstMainWords;
    try {
        int count = 0;
        state.ResultRecordset = programState().DictionaryDb.openRecordset(query.sql, query.params, store::dbOpenDynaset);
        store::Recordset& rows = state.ResultRecordset;
        if (rows.eof())
            state.NoDirectMatch = true;
        for (; !rows.eof(); rows.moveNext()) {
            if (listIsFull(window))
                return 0;
            const QString text = resultListText(rows.field(QStringLiteral("Word")).toString());
            appendResult(window, text, {text, typed});
            state.LastListedWord = text;
            ++count;
        }
        if (list->count() > 0) {
            store::Recordset derived = programState().DictionaryDb.openRecordset(
                QStringLiteral("Select * From subwords Where HWord = ?"), {state.LastListedWord}, store::dbOpenDynaset);
            for (; !derived.eof(); derived.moveNext()) {
                const QString word = derived.field(QStringLiteral("Word")).toString();
                if (listHolds(list, word))
                    continue;
                if (listIsFull(window))
                    return 0;
                appendResult(window, word, {});
                ++count;
            }
        }
        state.ExtendedSearchActive = false;
        return count;
    } catch (const store::StoreError& error) {
        platform::logSwallowed("headword lister", error);
        restorePointer(window);
        return 0;
    }
}

int DumpSubWords(frame::MainWindow& window, const ListQuery& query)
{
    WindowState& state = window.state();
    try {
        int count = 0;
        store::Recordset rows = programState().DictionaryDb.openRecordset(query.sql, query.params, store::dbOpenSnapshot);
        for (; !rows.eof(); rows.moveNext()) {
            if (listIsFull(window))
                return 0;
            const QString text = derivedListText(rows.field(QStringLiteral("Word")).toString());
            appendResult(window, text, {text, rows.field(QStringLiteral("HWord")).toString()});
            state.LastListedWord = text;
            RemoveDuplicateResult(window, text);
            ++count;
        }
        return count;
    } catch (const store::StoreError& error) {
        platform::logSwallowed("derived-word lister", error);
        restorePointer(window);
        return 0;
    }
}

int DumptoResultSubwords(frame::MainWindow& window, const ListQuery& query)
{
    WindowState& state = window.state();
    QListWidget* list = window.controls().lstMainWords;
    try {
        state.ResultRecordset = programState().DictionaryDb.openRecordset(query.sql, query.params, store::dbOpenDynaset);
    } catch (const store::StoreError& error) {
        platform::logSwallowed("extended derived-word lister", error);
        return 0;
    }
    int count = 0;
    store::Recordset& rows = state.ResultRecordset;
    while (true) {
        try {
            if (rows.eof())
                break;
            if (listIsFull(window))
                return 0;
            const QString word = rows.field(QStringLiteral("Word")).toString();
            const bool numbered = endsInDigit(word.trimmed());
            if (numbered || list->count() == 0) {
                const QString text = derivedListText(word);
                appendResult(window, text, {text, rows.field(QStringLiteral("HWord")).toString()});
                state.LastListedWord = text;
            }
            ++count;
            rows.moveNext();
        } catch (const store::StoreError& error) {
            // a row that cannot be read is skipped
            platform::logSwallowed("extended derived-word lister, row skipped", error);
            try {
                rows.moveNext();
            } catch (const store::StoreError& next) {
                platform::logSwallowed("extended derived-word lister, stopped", next);
                break;
            }
        }
    }
    return count;
}

void showMatchCount(frame::MainWindow& window, int n, CountOf search)
{
    QLabel* label = window.controls().lblCount;
    label->setText(frame::matchCountCaption(n));
    if (n <= 0)
        return;
    if (programState().tamilInterface()) {
        const double size = search == CountOf::ExtendedSearch && n != 1 ? 10 : 11;
        label->setFont(platform::makeFont(QLatin1String(platform::kTamFamily), size));
    } else {
        label->setFont(platform::makeFont(QStringLiteral("Arial"), 10));
    }
    label->adjustSize();
    if (search == CountOf::WordSearch)
        label->show();
}

void RemoveDuplicateResult(frame::MainWindow& window, const QString& text)
{
    QListWidget* list = window.controls().lstMainWords;
    QList<ResultKey>& keys = window.state().ResultKeys;
    for (int i = list->count() - 2; i >= 0; --i) {
        if (list->item(i)->text() != text)
            continue;
        delete list->takeItem(i);
        if (i < keys.size())
            keys.removeAt(i);
    }
}

} // namespace orvo::lookup
