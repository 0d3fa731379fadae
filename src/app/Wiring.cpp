#include "app/Wiring.h"

#include "app/MainWindowLifecycle.h"
#include "display/EntryOpening.h"
#include "display/Pronunciation.h"
#include "display/WordPickUp.h"
#include "frame/FrameCommands.h"
#include "frame/MainWindow.h"
#include "language/PictureFaces.h"
#include "language/SearchLanguage.h"
#include "lookup/EnglishBox.h"
#include "lookup/ExtendedSearch.h"
#include "tamilbox/TamilBox.h"

namespace orvo::app {

void wireMainWindow(frame::MainWindow& window)
{
    window.onUnload = [&window] { unloadMainWindow(window); };
    language::connectPictureFaces(window);
    frame::connectFrameCommands(window);
    lookup::connectLookup(window);
    lookup::connectExtendedSearch(window);
    display::connectEntryDisplay(window);
    display::connectWordPickUp(window);
    display::connectPronunciation(window);
    tamilbox::connectTamilInput(window);
    language::connectSearchLanguage(window);
}

} // namespace orvo::app
