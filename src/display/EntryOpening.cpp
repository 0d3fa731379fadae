#include "display/EntryOpening.h"

#include "display/EntryRenderer.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "platform/Log.h"
#include "platform/RichTextView.h"
#include "store/LookupKey.h"
#include "store/StoreError.h"
#include "tamil/TamConverter.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QListWidget>

namespace orvo::display {

using platform::RichTextView;

namespace {

// Remembers which item was current when a mouse button went down in the list, so that a click on the
// item already current (which changes nothing) still opens its entry.
class ReclickWatcher : public QObject {
public:
    ReclickWatcher(frame::MainWindow& window, QListWidget* list) : QObject(list), window_(window), list_(list)
    {
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::clicked, this, [this](const QModelIndex& index) {
            if (index.row() == rowAtPress_)
                openSelectedEntry(window_);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            rowAtPress_ = list_->currentRow();
        return QObject::eventFilter(watched, event);
    }

private:
    frame::MainWindow& window_;
    QListWidget* list_;
    int rowAtPress_ = -1;
};

} // namespace

void openSelectedEntry(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    QListWidget* list = c.lstMainWords;
    const int index = list->currentRow();
    if (index >= 0 && list->count() > 0) {
        const QString listText = list->item(index)->text();
        const QString key = store::entryKeyOf(listText);
        try {
            store::Recordset rows = programState().DictionaryDb.openRecordset(
                QStringLiteral("select Content,WordID,word from Words where word = ?"), {key});
            // The engine compares without regard to case; the entry is the row spelt exactly so.
            while (!rows.eof() && rows.field(2).toString() != key)
                rows.moveNext();

            if (!c.Frame1->isHidden())
                c.Frame1->hide();
            if (c.rtfDisplay->isHidden())
                c.rtfDisplay->show();
            c.rtfDisplay->setText(QString());
            if (rows.eof())
                return;
            const QString content = rows.field(0).toString(); // a null Content is an empty entry
            window.state().SelectedResultIndex = qint16(index);
            RenderEntry(window, content, listText);
        } catch (const store::StoreError& error) {
            platform::logSwallowed("entry opening", error);
            return;
        }
    }
    if (window.state().SearchLanguage == kEnglishBox)
        c.cboEngSearch->setFocus();
    else
        c.cboTamilSearch->setFocus();
}

void connectEntryDisplay(frame::MainWindow& window)
{
    // Copies, the X selection, drags and screen readers get the entry's Tamil as Unicode.
    window.controls().rtfDisplay->setTamToUnicode(tamil::tamToUnicode);
    QListWidget* list = window.controls().lstMainWords;
    // Emptying the list (current row -1) opens nothing.
    QObject::connect(list, &QListWidget::currentRowChanged, &window, [&window](int row) {
        if (row >= 0)
            openSelectedEntry(window);
    });
    new ReclickWatcher(window, list);
}

} // namespace orvo::display
