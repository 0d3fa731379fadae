#include "frame/FrameCommands.h"

#include "frame/MainWindow.h"
#include "frame/OptionsDialog.h"
#include "platform/InstallHome.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Programs.h"
#include "platform/RichTextView.h"

namespace orvo::frame {

using platform::PictureButton;

void openHelp()
{
    // The document's path is converted like every other companion file's: the viewer opens it as given.
    platform::startProgram(QStringLiteral("Winhlp32.exe ")
                           + platform::resolvePath(platform::InstallHome::current().programFolder(),
                                                   QStringLiteral("\\Dictionary.hlp")));
}

void showEntryDisplay(MainWindow& window)
{
    MainControls& c = window.controls();
    if (c.rtfDisplay->isHidden()) {
        c.rtfDisplay->show();
        c.Image2->hide();
    }
}

void connectFrameCommands(MainWindow& window)
{
    MainControls& c = window.controls();
    Commands& commands = window.commands();
    commands.minimize = [&window] { window.showMinimized(); };
    commands.close = [&window] { window.unload(); };
    commands.help = [] { openHelp(); };
    commands.options = [&window] { showOptions(window); };

    QObject::connect(c.cmdMinimize, &PictureButton::clicked, &window, [&window] { window.commands().minimize(); });
    QObject::connect(c.cmdClose, &PictureButton::clicked, &window, [&window] { window.commands().close(); });
    QObject::connect(c.cmdHelp, &PictureButton::clicked, &window, [] { openHelp(); });
    QObject::connect(c.cmdOptions, &PictureButton::clicked, &window, [&window] { window.commands().options(); });

    QObject::connect(c.Image1, &platform::PictureBox::clicked, &window, [&c] {
        c.Image2->show();
        c.rtfDisplay->hide();
        c.Image2->raise();
    });
    QObject::connect(c.Image2, &platform::PictureBox::clicked, &window, [&c] {
        c.Image2->hide();
        c.rtfDisplay->show();
    });

    QObject::connect(&window, &MainWindow::previewKeyUp, &window, [&window](int key, int shift) {
        if (key == platform::kKeyEscape)
            window.state().SearchCancelled = true;
        else if (key == 'N' && shift == platform::kAltMask)
            window.commands().minimize();
    });

    for (PictureButton* button : {c.cmdClose, c.cmdEnglish, c.cmdExtended, c.cmdHelp, c.cmdMinimize,
                                  c.cmdOptions, c.cmdTamil, c.CmdCancel, c.cmdClear, c.cmdSearch}) {
        const ShortcutFamily family = button == c.cmdSearch ? ShortcutFamily::SearchButton : ShortcutFamily::Button;
        QObject::connect(button, &PictureButton::keyUp, &window, [&window, family](int key, int shift) {
            runShortcut(family, key, shift, window.commands());
        });
    }
}

} // namespace orvo::frame
