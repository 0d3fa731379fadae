#include "frame/Failures.h"

#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "platform/Errors.h"
#include "platform/PlainMessageBox.h"

namespace orvo::frame {

bool reportPictureFailure(MainWindow& window, int number, const QString& description)
{
    if (number == platform::kFileNotFound || number == platform::kPathNotFound) {
        platform::showPlainMessage(englishText(Text::FilesMissing));
        programState().exitCode = 1;
        window.unload();
        return true;
    }
    platform::showPlainMessage(description);
    return false;
}

} // namespace orvo::frame
