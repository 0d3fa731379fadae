#include "frame/SearchBoxes.h"

#include "frame/MainWindow.h"

#include <QComboBox>

namespace orvo::frame {

qint16 shownSearchBox(const MainWindow& window)
{
    return window.controls().cboEngSearch->isHidden() ? kTamilBox : kEnglishBox;
}

QComboBox* searchBoxOf(const MainWindow& window, qint16 searchLanguage)
{
    const MainControls& c = window.controls();
    return searchLanguage == kTamilBox ? c.cboTamilSearch : c.cboEngSearch;
}

} // namespace orvo::frame
