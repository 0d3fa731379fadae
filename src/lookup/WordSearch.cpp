#include "lookup/WordSearch.h"

#include "frame/CommandState.h"
#include "frame/Failures.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/ResultItems.h"
#include "frame/SearchBoxes.h"
#include "frame/Texts.h"
#include "lookup/EnglishBox.h"
#include "lookup/ExtendedSearch.h"
#include "lookup/ResultList.h"
#include "lookup/WordText.h"
#include "platform/Errors.h"
#include "platform/InstallHome.h"
#include "platform/Log.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/PlainMessageBox.h"
#include "platform/RichTextView.h"
#include "store/LookupKey.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace orvo::lookup {

using frame::DisableCommands;
using frame::EnableCommands;
using frame::Text;
using frame::clearResultList;
using platform::RichTextView;

namespace {

constexpr quint32 kNotFoundColour = 3342489; // RGB 153, 0, 51

int listDerivedWords(frame::MainWindow& window, const QString& subWord)
{
    return DumpSubWords(window, {QStringLiteral("Select SubWord,Word,HWord from SubWords Where SubWord = ?"), {subWord}});
}

// The spelling variants tried when neither the headword nor the key is a derived word.
int listVariants(frame::MainWindow& window, const QString& typed)
{
    const QChar space(QLatin1Char(' '));
    const QChar hyphen(QLatin1Char('-'));
    QString first;
    QChar removeInSecond;
    if (typed.contains(space)) {
        first = QString(typed).replace(typed.indexOf(space), 1, hyphen);
        removeInSecond = hyphen;
    } else if (typed.contains(hyphen)) {
        first = QString(typed).replace(typed.indexOf(hyphen), 1, space);
        removeInSecond = space;
    } else {
        window.controls().rtfDisplay->setMousePointer(RichTextView::MousePointer::Arrow);
        return 0;
    }
    if (const int n = listDerivedWords(window, first); n > 0)
        return n;
    QString second = first;
    if (const int at = second.indexOf(removeInSecond); at >= 0)
        second.remove(at, 1);
    return listDerivedWords(window, second);
}

void emptySearchBoxes(frame::MainWindow& window)
{
    window.controls().cboEngSearch->setEditText(QString());
    window.controls().cboTamilSearch->setEditText(QString());
}

// A search that listed nothing: the cancelled note, the one automatic extended search, or not found.
void reportEmptyResult(frame::MainWindow& window, const QString& typed)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    ProgramState& program = programState();
    RichTextView* display = c.rtfDisplay;
    display->setSelFontName(QStringLiteral("MS Sans Serif"));
    display->setSelBold(false);
    display->setSelItalic(false);
    display->setSelColor(0);

    const bool english = !program.tamilInterface();
    if (english) {
        display->setSelFontName(QStringLiteral("MS Sans Serif"));
        display->setSelFontSize(10);
        display->setSelBold(true);
        display->setSelColor(kNotFoundColour);
    }
    if (state.SearchCancelled) {
        if (english)
            display->setText(frame::englishText(Text::SearchCancelled));
    } else if (state.SearchLanguage != kEnglishBox || state.ExtendedTried) {
        frame::ShowMessage(frame::interfaceText(Text::WordNotFound), frame::kMsgBoxOkOnly, QString());
        program.SearchInProgress = false;
        if (english)
            program.WordNotFound = true;
        emptySearchBoxes(window);
    } else {
        state.ExtendedTried = true;
        c.cboEngSearch->setEditText(typed);
        startExtendedSearchFallback(window);
    }
    display->setEnabled(true);
}

void showAbbreviations(frame::MainWindow& window)
{
    RichTextView* display = window.controls().rtfDisplay;
    display->setMousePointer(RichTextView::MousePointer::Arrow);
    const QString path =
        platform::resolvePath(platform::InstallHome::current().programFolder(), QStringLiteral("\\Abbr1.txt"));
    switch (display->loadFile(path)) {
    case RichTextView::LoadResult::Loaded:
        break;
    case RichTextView::LoadResult::NotFound:
        throw platform::RuntimeError(platform::kFileNotFound, QStringLiteral("File not found: ") + path);
    case RichTextView::LoadResult::Unreadable:
        throw platform::RuntimeError(0, QStringLiteral("Cannot read ") + path);
    }
    EnableCommands(window);
    display->setEnabled(true);
}

void runSearchCommand(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    ProgramState& program = programState();

    if (refuseTooLongText(frame::searchBoxOf(window, frame::shownSearchBox(window))->currentText()))
        return;
    state.ExtendedTried = false;
    c.Image2->hide();
    c.rtfDisplay->show();
    QApplication::processEvents();

    program.WordNotFound = false;
    DisableCommands(window);
    program.SearchInProgress = true;
    state.SearchCancelled = false;
    c.lblCount->setText(QString());

    if (frame::shownSearchBox(window) == kEnglishBox) {
        if (c.cboEngSearch->currentText().toLower() == QLatin1String("abbr")) {
            showAbbreviations(window);
            return;
        }
        state.SearchLanguage = kEnglishBox;
    } else {
        state.SearchLanguage = kTamilBox;
    }

    if (state.SearchLanguage == kTamilBox) {
        cmdExtendedClick(window);
    } else if (!c.cboEngSearch->currentText().trimmed().isEmpty()) {
        state.ExtendedSearchActive = false;
        c.rtfDisplay->setText(QString());
        clearResultList(window);
        state.SearchKind = kWordSearch;
        RunSearch(window);
        c.rtfDisplay->setMousePointer(RichTextView::MousePointer::Custom);
    } else {
        c.rtfDisplay->setMousePointer(RichTextView::MousePointer::Arrow);
        frame::ShowMessage(frame::interfaceText(Text::NoWordToSearch), frame::kMsgBoxInformation,
                           program.tamilInterface() ? QString() : frame::englishText(Text::DictionaryTitle));
    }

    EnableCommands(window);
    (state.SearchLanguage == kEnglishBox ? c.cboEngSearch : c.cboTamilSearch)->setFocus();
    c.lblCount->show();
}

} // namespace

void startExtendedSearchFallback(frame::MainWindow& window)
{
    cmdExtendedClick(window);
}

void cmdSearchClick(frame::MainWindow& window)
{
    try {
        runSearchCommand(window);
    } catch (const platform::RuntimeError& error) {
        if (frame::reportPictureFailure(window, error.number(), error.description()))
            return;
        EnableCommands(window);
    } catch (const store::StoreError& error) {
        platform::showPlainMessage(error.description());
        EnableCommands(window);
    }
}

void RunSearch(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    programState().WordNotFound = false;
    window.setCursor(Qt::WaitCursor);
    c.CmdCancel->setCursor(Qt::ArrowCursor);
    try {
        QString typed = c.cboEngSearch->currentText();
        clearResultList(window);
        if (state.SearchLanguage == kTamilBox) {
            c.cboEngSearch->setEditText(c.cboTamilSearch->currentText());
            typed = c.cboEngSearch->currentText();
        }
        c.rtfDisplay->setText(QString());
        state.ExactMatchSeen = false;

        const QString text = c.cboEngSearch->currentText();
        if (!text.trimmed().isEmpty()) {
            QString word = text;
            if (state.SearchKind == kWordSearch)
                SearchWord(window, word);
            else if (state.SearchKind == kExtendedSearch)
                SearchExtended(window, word);
            if (c.lstMainWords->count() == 0)
                reportEmptyResult(window, typed);
            UpdateSearchHistory(window);
            if (c.lstMainWords->count() > 0 && c.lstMainWords->currentRow() != 0)
                c.lstMainWords->setCurrentRow(0);
        }
        if (state.SearchLanguage == kTamilBox)
            c.cboEngSearch->setEditText(QString());
    } catch (const store::StoreError& error) {
        // the search ends with what it listed
        platform::logSwallowed("search", error);
    }
    window.unsetCursor();
}

void SearchWord(frame::MainWindow& window, QString& text)
{
    WindowState& state = window.state();
    QListWidget* list = window.controls().lstMainWords;
    programState().WordNotFound = false;
    state.ExtendedSearchActive = false;
    const QString typed = text;

    store::StripApostrophes(text);
    text = store::StripSpaces(text);
    text = store::StripHyphens(text);
    text = store::StripUnderscores(text);
    text = store::StripDashes(text);
    text = store::StripSemicolons(text);
    text = store::StripCommas(text);
    const QString key = text;
    state.SearchKey = key;

    int n = DumptoResult(window,
                         {QStringLiteral("SELECT word, content, WordID FROM Words WHERE word LIKE ? OR word = ? "
                                         "ORDER BY WordID"),
                          {key + QStringLiteral("[1-9]"), key}},
                         typed);
    if (n <= 0) {
        n = listDerivedWords(window, key);
        if (n <= 0)
            n = listVariants(window, typed);
        if (n > 0)
            state.NoDirectMatch = false;
        else
            emptySearchBoxes(window);
    }
    if (n > 0)
        list->setCurrentRow(0);
    showMatchCount(window, n, CountOf::WordSearch);
    state.ExtendedResults = false;
}

} // namespace orvo::lookup
