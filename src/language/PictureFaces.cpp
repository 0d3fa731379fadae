#include "language/PictureFaces.h"

#include "frame/Failures.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "platform/Errors.h"
#include "platform/InstallHome.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

namespace orvo::language {

using platform::PictureButton;

namespace {

struct Faces {
    const char* downEnglish;
    const char* downTamil;
    const char* upEnglish;
    const char* upTamil;
    bool onlyWhileEnabled;
};

void showFace(frame::MainWindow& window, PictureButton* button, const Faces& faces, bool down)
{
    if (faces.onlyWhileEnabled && !button->isEnabled())
        return;
    const bool tamil = programState().tamilInterface();
    const char* tail = down ? (tamil ? faces.downTamil : faces.downEnglish)
                            : (tamil ? faces.upTamil : faces.upEnglish);
    try {
        button->setPicture(platform::loadPictureFile(platform::InstallHome::current().programFolder(),
                                                     QLatin1String(tail)));
    } catch (const platform::RuntimeError& error) {
        frame::reportPictureFailure(window, error.number(), error.description());
    }
}

void connectFaces(frame::MainWindow& window, PictureButton* button, const Faces& faces)
{
    QObject::connect(button, &PictureButton::mouseDown, &window,
                     [&window, button, faces](int, int, int, int) { showFace(window, button, faces, true); });
    QObject::connect(button, &PictureButton::mouseUp, &window,
                     [&window, button, faces](int, int, int, int) { showFace(window, button, faces, false); });
}

} // namespace

void connectPictureFaces(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    connectFaces(window, c.cmdClose,
                 {"\\Pictures\\x Down.bmp", "\\Pictures\\x Down.bmp", "\\Pictures\\x up.bmp", "\\Pictures\\x up.bmp", false});
    connectFaces(window, c.cmdMinimize,
                 {"\\Pictures\\_Down.bmp", "\\Pictures\\_Down.bmp", "\\Pictures\\_Up.bmp", "\\Pictures\\_Up.bmp", false});
    connectFaces(window, c.cmdHelp,
                 {"\\Pictures\\help2.bmp", "\\Pictures\\help2.bmp", "\\Pictures\\help.bmp", "\\Pictures\\help.bmp", false});
    connectFaces(window, c.cmdEnglish,
                 {"\\Pictures\\e down.bmp", "\\Pictures\\e downt.bmp", "\\Pictures\\e inactive.bmp",
                  "\\Pictures\\e inactivet.bmp", true});
    connectFaces(window, c.cmdTamil,
                 {"\\Pictures\\t down.bmp", "\\Pictures\\t downt.bmp", "\\Pictures\\t inactive.bmp",
                  "\\Pictures\\t inactivet.bmp", true});
}

} // namespace orvo::language
