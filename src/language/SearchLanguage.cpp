#include "language/SearchLanguage.h"

#include "frame/Failures.h"
#include "frame/Layout.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/ResultItems.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/InstallHome.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "platform/RichTextView.h"
#include "platform/Twips.h"
#include "tamil/KeyBoard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace orvo::language {

using platform::Edge;

namespace {

// Where a search box stands after a switch: a little lower than at start-up.
constexpr double kLeftDivisor = 1.4;
constexpr double kWidthDivisor = 3.754967;
constexpr double kTopDivisor = 4.166292;

void placeBox(frame::MainWindow& window, QComboBox* box)
{
    const QWidget* reference = window.controls().Picture1;
    const float width = platform::twips(reference, Edge::Width);
    const float height = platform::twips(reference, Edge::Height);
    platform::setTwips(box, Edge::Left, float(width / kLeftDivisor));
    platform::setTwips(box, Edge::Width, float(width / kWidthDivisor));
    platform::setTwips(box, Edge::Top, float(height / kTopDivisor));
}

// The box comes first when tabbing through the window; the others keep their order after it.
void putFirstInTabOrder(frame::MainWindow& window, QWidget* box)
{
    QList<QWidget*> others;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (w != box && !box->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            others << w;
    }
    QWidget* previous = box;
    for (QWidget* w : others) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QPixmap picture(const char* tail)
{
    return platform::loadPictureFile(platform::InstallHome::current().programFolder(), QLatin1String(tail));
}

void emptyResults(frame::MainWindow& window, QComboBox* box)
{
    frame::MainControls& c = window.controls();
    c.lblCount->hide();
    frame::clearResultList(window);
    box->setFocus();
}

void chooseEnglish(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    c.cboEngSearch->show();
    c.cboTamilSearch->hide();
    frame::runCommand(window.commands().closeKeyboard);
    frame::centreVertically(window);
    programState().SearchInProgress = false;
    placeBox(window, c.cboEngSearch);
    emptyResults(window, c.cboEngSearch);
    window.state().SearchLanguage = kEnglishBox;
    c.cmdExtended->setDefault(false);
    c.cmdSearch->setEnabled(true);
    c.rtfDisplay->setText(QStringLiteral(" "));
    c.cmdEnglish->setEnabled(false);
    c.cmdTamil->setEnabled(true);
    putFirstInTabOrder(window, c.cboEngSearch);
    c.cboEngSearch->setEditText(QString());
    c.cmdTamil->setPicture(picture(programState().tamilInterface() ? "\\Pictures\\t inactivet.bmp"
                                                                    : "\\Pictures\\t inactive.bmp"));
}

void chooseTamil(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    c.cboEngSearch->hide();
    c.cboTamilSearch->show();
    c.cmdSearch->setEnabled(true);
    programState().SearchInProgress = false;
    placeBox(window, c.cboTamilSearch);
    emptyResults(window, c.cboTamilSearch);
    window.state().SearchLanguage = kTamilBox;
    c.cmdSearch->setDefault(false);
    c.cmdExtended->setDefault(true);
    c.rtfDisplay->setText(QStringLiteral(" "));
    c.cmdTamil->setEnabled(false);
    c.cmdEnglish->setEnabled(true);
    putFirstInTabOrder(window, c.cboTamilSearch);
    c.cboTamilSearch->setEditText(QString());
    // The emptied box holds nothing the keyboard wrote.
    tamil::clearOpenConsonant();
    c.cmdEnglish->setPicture(picture(programState().tamilInterface() ? "\\Pictures\\e inactivet.bmp"
                                                                      : "\\Pictures\\e inactive.bmp"));
    c.cboTamilSearch->setFont(platform::makeFont(QLatin1String(platform::kTamFamily), c.cboTamilSearch->font().pointSizeF()));
}

void runSwitch(frame::MainWindow& window, void (*choose)(frame::MainWindow&))
{
    try {
        choose(window);
    } catch (const platform::RuntimeError& error) {
        frame::reportPictureFailure(window, error.number(), error.description());
    }
}

} // namespace

void cmdEnglishClick(frame::MainWindow& window)
{
    runSwitch(window, chooseEnglish);
}

void cmdTamilClick(frame::MainWindow& window)
{
    runSwitch(window, chooseTamil);
}

void connectSearchLanguage(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    window.commands().english = [&window] { cmdEnglishClick(window); };
    window.commands().tamil = [&window] { cmdTamilClick(window); };
    QObject::connect(c.cmdEnglish, &platform::PictureButton::clicked, &window, [&window] { cmdEnglishClick(window); });
    QObject::connect(c.cmdTamil, &platform::PictureButton::clicked, &window, [&window] { cmdTamilClick(window); });
}

} // namespace orvo::language
