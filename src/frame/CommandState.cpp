#include "frame/CommandState.h"

#include "frame/MainWindow.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"

#include <QListWidget>

namespace orvo::frame {

namespace {

void setCommandsEnabled(MainWindow& window, bool enabled)
{
    const MainControls& c = window.controls();
    for (QWidget* control : {static_cast<QWidget*>(c.cmdSearch), static_cast<QWidget*>(c.cmdExtended),
                             static_cast<QWidget*>(c.cmdClear), static_cast<QWidget*>(c.cmdOptions),
                             static_cast<QWidget*>(c.cmdClose), static_cast<QWidget*>(c.cmdMinimize),
                             static_cast<QWidget*>(c.lstMainWords)})
        control->setEnabled(enabled);
}

} // namespace

void DisableCommands(MainWindow& window)
{
    setCommandsEnabled(window, false);
}

void EnableCommands(MainWindow& window)
{
    setCommandsEnabled(window, true);
    const MainControls& c = window.controls();
    if (c.lstMainWords->count() > 0)
        c.rtfDisplay->setEnabled(true);
}

} // namespace orvo::frame
