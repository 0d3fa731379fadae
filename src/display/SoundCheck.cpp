#include "display/SoundCheck.h"

#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"

namespace orvo::display {

void SoundImage(frame::MainWindow& window)
{
    try {
        store::Recordset count = programState().DictionaryDb.openRecordset(QStringLiteral("Select count(*) from sound"));
        if (count.field(0).toLongLong() > 10) {
            window.controls().Image1->setPicture(platform::loadResourceBitmap(
                programState().tamilInterface() ? QStringLiteral("ORVTAMSOUND") : QStringLiteral("ORVENGSOUND")));
            window.state().SoundInstalled = true;
        }
        count.close();
    } catch (const store::StoreError& error) {
        // No sound table to count: the program simply runs without recorded pronunciations.
        platform::logSwallowed("sound check", error);
    } catch (const platform::RuntimeError& error) {
        platform::logSwallowed("sound check", error);
    }
}

} // namespace orvo::display
