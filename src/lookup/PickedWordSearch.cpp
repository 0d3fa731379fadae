#include "lookup/PickedWordSearch.h"

#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "lookup/EnglishBox.h"
#include "lookup/ExtendedSearch.h"
#include "lookup/WordSearch.h"
#include "platform/Fonts.h"
#include "platform/InstallHome.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "platform/RichTextView.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

namespace orvo::lookup {

using frame::Text;
using platform::RichTextView;

namespace {

QString waitCaption(bool tamil)
{
    return tamil ? frame::tamilText(Text::WaitSearching) : frame::englishText(Text::WaitSearching);
}

void setLoadingLabel(frame::MainControls& c, bool tamil)
{
    if (tamil) {
        c.Label1->setFont(platform::makeFont(QLatin1String(platform::kTamFamily), 11));
        c.Label1->setText(frame::tamilText(Text::LoadingWords));
    } else {
        c.Label1->setFont(platform::makeFont(QStringLiteral("Arial"), 9));
        c.Label1->setText(frame::englishText(Text::LoadingWords));
    }
}

// Puts the word into the box of the language and makes that box the one in use.
void chooseBox(frame::MainWindow& window, bool tamilBox, const QString& word)
{
    frame::MainControls& c = window.controls();
    if (tamilBox) {
        c.cboTamilSearch->setEditText(word);
        frame::runCommand(window.commands().tamil);
    } else {
        frame::runCommand(window.commands().english);
    }
    (tamilBox ? c.cboTamilSearch : c.cboEngSearch)->setEditText(word);
}

// The extended search's start for a picked word: the language's box holds the word, and the progress
// panel is up with its Cancel button focused.
void startSearch(frame::MainWindow& window, bool tamilBox, const QString& word)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    const bool tamil = programState().tamilInterface();

    window.setCursor(Qt::WaitCursor);
    chooseBox(window, tamilBox, word);
    c.CmdCancel->setCursor(Qt::ArrowCursor);
    state.SearchCancelled = false;
    c.cmdSearch->setDefault(true);
    (tamilBox ? c.cboTamilSearch : c.cboEngSearch)->setEditText(word);
    state.ExtendedSearchActive = true;
    c.tmrProgress->start();
    c.rtfDisplay->setText(QString());

    c.lblCount->setFont(tamil ? platform::makeFont(QLatin1String(platform::kTamFamily), 11)
                              : platform::makeFont(QStringLiteral("Arial"), 10));
    c.lblCount->setText(waitCaption(tamil));
    setLoadingLabel(c, tamil);
    c.Frame1->show();
    c.Frame1->raise();
    c.CmdCancel->show();
    c.CmdCancel->setFocus();
    c.CmdCancel->setPicture(platform::loadPictureFile(platform::InstallHome::current().programFolder(),
                                                      tamil ? QStringLiteral("\\Pictures\\Cancelt.bmp")
                                                            : QStringLiteral("\\Pictures\\Cancel.bmp")));
    setLoadingLabel(c, tamil);

    c.prgBarWord->setValue(2);
    c.prgBarWord->setEnabled(true);
    c.prgBarWord->show();
    c.prgBarWord->setRange(0, 100);
    c.prgBarWord->setValue(2);
    c.tmrProgress->setInterval(1000);

    frame::runCommand(tamilBox ? window.commands().tamil : window.commands().english);
    (tamilBox ? c.cboTamilSearch : c.cboEngSearch)->setEditText(word);
}

// The extended search for the word, and what its outcome asks for: the message when nothing was
// found, the history when something was.
void searchExtended(frame::MainWindow& window, bool tamilBox, const QString& word)
{
    frame::MainControls& c = window.controls();
    ProgramState& program = programState();
    startSearch(window, tamilBox, word);
    QString text = word;
    SearchExtended(window, text);
    window.state().ExtendedTried = true;
    if (c.lstMainWords->count() == 0) {
        program.WordNotFound = true;
        frame::ShowMessage(frame::interfaceText(Text::WordNotFound), frame::kMsgBoxOkOnly, QString());
        program.SearchInProgress = false;
        if (!program.tamilInterface())
            c.rtfDisplay->setEnabled(true);
        c.cboEngSearch->setEditText(QString());
        c.cboTamilSearch->setEditText(QString());
        c.rtfDisplay->setMousePointer(RichTextView::MousePointer::Default);
    } else {
        UpdateSearchHistory(window);
        c.rtfDisplay->setMousePointer(RichTextView::MousePointer::Custom);
    }
}

} // namespace

void lookUpPickedWord(frame::MainWindow& window, const QString& word, bool tamil)
{
    frame::MainControls& c = window.controls();
    if (tamil) {
        searchExtended(window, true, word);
        return;
    }
    c.rtfDisplay->setText(QString());
    frame::runCommand(window.commands().english);
    c.cboEngSearch->setEditText(word);
    QString text = word;
    SearchWord(window, text);
    if (c.lstMainWords->count() > 0) {
        UpdateSearchHistory(window);
        c.rtfDisplay->setMousePointer(RichTextView::MousePointer::Custom);
        return;
    }
    searchExtended(window, false, word);
}

} // namespace orvo::lookup
