// The entry renderer, with its highlighting, on any content markup. Input: one flag byte (bit 0: an
// extended search ran, bit 1: its results fill the list, bits 2-3: the search kind, bit 4: the Tamil box
// is in use, bit 5: whole-word highlighting, bit 6: the list is empty), then four lines (the search
// box's text, the result key's source, the search key, the list text) and the content, all one
// character a byte as the store holds them. Besides crashes and hangs it checks that the entry shown
// stays within a bounded size of what it was made from.

#include "display/EntryRenderer.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "platform/RichTextView.h"
#include "resources/Resources.h"

#include "FuzzCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <cstdint>

using namespace orvo;

namespace {

// Made once and never destroyed: libFuzzer leaves through exit(), after Qt's own statics are gone.
frame::MainWindow* theWindow = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    resources::init();
    theWindow = new frame::MainWindow;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 16384)
        return 0;
    const uint8_t flags = data[0];
    QStringList parts = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
                            .split(u'\n');
    while (parts.size() < 5)
        parts << QString();
    const QString content = parts.mid(4).join(u'\n');

    frame::MainWindow& window = *theWindow;
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    state.ExtendedTried = flags & 1;
    state.ExtendedResults = flags & 2;
    state.SearchKind = qint16(1 + ((flags >> 2) & 3) % 3);
    const bool tamil = flags & 16;
    state.SearchLanguage = tamil ? kTamilBox : kEnglishBox;
    c.cboEngSearch->setVisible(!tamil);
    c.cboTamilSearch->setVisible(tamil);
    programState().SearchMode = flags & 32 ? kWholeWord : kPartial;
    (tamil ? c.cboTamilSearch : c.cboEngSearch)->setEditText(parts[0]);
    state.SearchKey = parts[2];
    c.lstMainWords->clear();
    state.ResultKeys.clear();
    if (!(flags & 64)) {
        c.lstMainWords->addItem(parts[3]);
        state.ResultKeys = {{parts[3], parts[1]}};
    }
    state.SelectedResultIndex = 0;

    display::RenderEntry(window, content, parts[3]);

    const qsizetype shown = c.rtfDisplay->text().size();
    check(shown <= 3 * content.size() + parts[3].size() + 8);
    return 0;
}
