#include "platform/MediaPlayer.h"
#include "resources/Resources.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widgets need a QApplication for the whole test run; tests run with the offscreen platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    orvo::platform::chooseMediaBackend();
    QApplication app(argc, argv);
    orvo::resources::init();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
