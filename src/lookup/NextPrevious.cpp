#include "lookup/NextPrevious.h"

#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "lookup/EnglishBox.h"
#include "platform/Log.h"
#include "store/LookupKey.h"
#include "store/StoreError.h"

#include <QComboBox>
#include <QListWidget>

namespace orvo::lookup {

namespace {

store::Recordset headwordRows(const QString& word)
{
    return programState().DictionaryDb.openRecordset(QStringLiteral("Select * from words where word = ? order by word"),
                                                     {word});
}

// The WordID of the headword the selected item stands for (its own row, or the headword a derived
// word points to); 0 when there is none.
qlonglong selectedWordId(const QString& key)
{
    QString target = key;
    store::Recordset rows = headwordRows(key);
    if (rows.eof()) {
        rows.close();
        store::Recordset derived = programState().DictionaryDb.openRecordset(
            QStringLiteral("Select * from subwords where Hword = ?"), {key});
        for (; !derived.eof(); derived.moveNext()) {
            if (derived.field(QStringLiteral("Hword")).toString().toUpper() == key.toUpper()) {
                target = derived.field(QStringLiteral("Word")).toString();
                rows = headwordRows(target);
                break;
            }
        }
    }
    for (; rows.isOpen() && !rows.eof(); rows.moveNext()) {
        if (rows.field(QStringLiteral("word")).toString() == target)
            return rows.field(QStringLiteral("wordid")).toLongLong();
    }
    return 0;
}

void stepHeadword(frame::MainWindow& window, int step)
{
    frame::MainControls& c = window.controls();
    QListWidget* list = c.lstMainWords;
    if (list->count() == 0)
        return;
    try {
        const QListWidgetItem* selected = list->currentRow() >= 0 ? list->item(list->currentRow()) : nullptr;
        const QString key = store::entryKeyOf(selected ? selected->text() : QString());
        const qlonglong n = selectedWordId(key);

        QString newWord;
        if ((step > 0 && n != 0) || (step < 0 && n >= 2)) {
            store::Recordset row = programState().DictionaryDb.openRecordset(
                QStringLiteral("Select * from words where WordId = ?"), {n + step});
            newWord = row.field(QStringLiteral("word")).toString(); // past the last headword: 3021, nothing changes
        }

        frame::runCommand(window.commands().english);
        window.state().ComboKeyNavigation = false;
        c.cboEngSearch->setEditText(newWord);
        cboEngSearchClick(window);
        programState().SearchInProgress = false;

        for (int i = 0; i < list->count(); ++i) {
            if (store::entryKeyOf(list->item(i)->text()) == newWord)
                list->setCurrentRow(i);
        }
    } catch (const store::StoreError& error) {
        platform::logSwallowed("next or previous headword", error);
        window.unsetCursor();
    }
}

} // namespace

void cmdnextClick(frame::MainWindow& window)
{
    stepHeadword(window, +1);
}

void cmdpreviousClick(frame::MainWindow& window)
{
    stepHeadword(window, -1);
}

} // namespace orvo::lookup
