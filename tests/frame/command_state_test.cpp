#include "frame/CommandState.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "support/StartedWindow.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace orvo;

TEST(CommandState, EnableCommandsLeavesTheDisplayAloneAfterAnEmptyResult)
{
    orvo::testing::StartedWindow w;
    w.c().rtfDisplay->setEnabled(false);
    frame::DisableCommands(w.window);
    EXPECT_FALSE(w.c().cmdClose->isEnabled());
    EXPECT_FALSE(w.c().lstMainWords->isEnabled());
    frame::EnableCommands(w.window);
    EXPECT_TRUE(w.c().cmdClose->isEnabled());
    EXPECT_FALSE(w.c().rtfDisplay->isEnabled());
    w.c().lstMainWords->addItem(QStringLiteral("x"));
    frame::EnableCommands(w.window);
    EXPECT_TRUE(w.c().rtfDisplay->isEnabled());
}
