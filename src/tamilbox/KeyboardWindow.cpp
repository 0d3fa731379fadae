#include "tamilbox/KeyboardWindow.h"

#include "frame/Layout.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace orvo::tamilbox {

using frame::centreVertically;

KeyboardWindow::KeyboardWindow(frame::MainWindow& owner)
    : QWidget(&owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmKeyBoard"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(platform::twipsToPixels(7830), platform::twipsToPixels(1740));
    // A picture of the keys: a reader is told what it shows, in the interface language.
    const bool tamil = programState().tamilInterface();
    setAccessibleName(tamil ? QStringLiteral("தமிழ்99 விசைப்பலகை") : QStringLiteral("Tamil99 keyboard"));
    setAccessibleDescription(tamil ? QString() : QStringLiteral("The Tamil letter each key types"));

    Picture1 = new platform::PictureBox(QStringLiteral("Picture1"), this);
    Picture1->hide();
    SSSplash1 = new platform::PictureBox(QStringLiteral("SSSplash1"), this);

    // The layout picture is compiled into the program. Without it the window stays empty; the
    // keyboard itself works either way.
    const QPixmap layout(QStringLiteral(":/bitmaps/frmKeyBoard"));
    if (!layout.isNull()) {
        Picture1->setPicture(layout);
        Picture1->resize(layout.size());
        SSSplash1->setPicture(layout);
        SSSplash1->setGeometry(0, 0, layout.width(), layout.height());
        resize(layout.size());
    }
}

KeyboardWindow* keyboardWindow(frame::MainWindow& window)
{
    return window.findChild<KeyboardWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

void unloadKeyboardWindow(frame::MainWindow& window)
{
    // Deleting at once: a second F8 must find no window, even before the event loop runs again.
    delete keyboardWindow(window);
}

void toggleKeyboardWindow(frame::MainWindow& window)
{
    if (KeyboardWindow* keyboard = keyboardWindow(window); keyboard && keyboard->isVisible()) {
        keyboard->hide();
        unloadKeyboardWindow(window);
        centreVertically(window);
        return;
    }
    KeyboardWindow* keyboard = keyboardWindow(window);
    if (!keyboard)
        keyboard = new KeyboardWindow(window);
    keyboard->show();
    const QRect main = window.frameGeometry();
    const QRect board = keyboard->frameGeometry();
    centreVertically(window, board.height());
    const QRect placed = window.frameGeometry();
    keyboard->move((main.width() - board.width()) / 2 + placed.left(), placed.top() + placed.height());
}

} // namespace orvo::tamilbox
