#include "lookup/ExtendedSearch.h"

#include "frame/CommandState.h"
#include "frame/Failures.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/ResultItems.h"
#include "frame/SearchBoxes.h"
#include "frame/Texts.h"
#include "lookup/WordSearch.h"
#include "lookup/WordText.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/InstallHome.h"
#include "platform/Log.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "platform/PlainMessageBox.h"
#include "platform/RichTextView.h"
#include "store/ContentIndex.h"
#include "store/JetPattern.h"
#include "store/LookupKey.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <cmath>

namespace orvo::lookup {

using frame::DisableCommands;
using frame::EnableCommands;
using frame::Text;
using frame::appendResult;
using frame::clearResultList;
using platform::RichTextView;

namespace {

constexpr quint32 kNotFoundColour = 3342489; // RGB 153, 0, 51
// Pending window events run at most this far apart while rows are read: often enough for the bar,
// Cancel and Escape to feel immediate, rarely enough to cost nothing.
constexpr qint64 kEventSliceMs = 16;

QString loadingCaption()
{
    return frame::interfaceText(Text::LoadingWords);
}

QFont loadingFont()
{
    return programState().tamilInterface() ? platform::makeFont(QLatin1String(platform::kTamFamily), 11)
                                           : platform::makeFont(QStringLiteral("Arial"), 9);
}

// The bar's value keeps its fraction (87.5) beside the whole number the bar shows.
const char* const kExactValue = "orvoExactValue";

double barValue(const QProgressBar* bar)
{
    const QVariant exact = bar->property(kExactValue);
    if (exact.isValid() && qRound(exact.toDouble()) == bar->value())
        return exact.toDouble();
    return bar->value();
}

void setBarValue(QProgressBar* bar, double value)
{
    bar->setProperty(kExactValue, value);
    bar->setValue(qRound(value));
}

void resetBar(frame::MainControls& c)
{
    setBarValue(c.prgBarWord, 2);
    c.prgBarWord->setEnabled(true);
    c.prgBarWord->show();
    c.prgBarWord->setRange(0, 100);
    c.tmrProgress->setInterval(1000);
}

// A word search whose headword list the command prepared: the frame, the Cancel button, the bar.
void showProgressFrame(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    const bool tamil = programState().tamilInterface();
    c.CmdCancel->setPicture(platform::loadPictureFile(platform::InstallHome::current().programFolder(),
                                                      tamil ? QStringLiteral("\\Pictures\\Cancelt.bmp")
                                                            : QStringLiteral("\\Pictures\\Cancel.bmp")));
    window.state().ExtendedSearchActive = true;
    c.tmrProgress->start();
    c.rtfDisplay->setText(QString());
    clearResultList(window);
    c.Frame1->show();
    c.Frame1->raise();
    c.CmdCancel->show();
    c.CmdCancel->setFocus();
    c.Label1->setFont(loadingFont());
    c.Label1->setText(loadingCaption());
    resetBar(c);
}

// The query rejected by the engine: the display says why the list is empty, the frame goes.
void endOnInvalidQuery(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    ProgramState& program = programState();
    RichTextView* display = c.rtfDisplay;
    if (!program.tamilInterface()) {
        display->setSelFontName(QStringLiteral("MS Sans Serif"));
        display->setSelFontSize(10);
        display->setSelBold(true);
        display->setSelColor(kNotFoundColour);
        if (state.SearchCancelled) {
            display->setText(frame::englishText(Text::SearchCancelled));
        } else {
            frame::ShowMessage(frame::interfaceText(Text::WordNotFound), frame::kMsgBoxOkOnly, QString());
            program.WordNotFound = true;
            program.SearchInProgress = false;
            display->setEnabled(true);
        }
    } else {
        display->setSelFontName(QLatin1String(platform::kTamFamily));
        display->setSelFontSize(12);
        display->setSelBold(true);
        display->setSelColor(kNotFoundColour);
    }
    c.cboEngSearch->setEditText(QString());
    c.cboTamilSearch->setEditText(QString());
    state.NoDirectMatch = false;
    c.prgBarWord->setEnabled(false);
    c.prgBarWord->hide();
    c.Frame1->hide();
    c.CmdCancel->hide();
    c.tmrProgress->setInterval(0);
}

// The entry-text pass's query. With the content index only the rows that hold the key's characters
// are tried with the pattern; the statement is otherwise the same, so are its rows and their order.
// The entry text is read only for the Tamil filter: the rows are sorted without it.
constexpr qint64 kStreamedCandidates = 20000;

ListQuery contentQuery(const QString& pattern, const QString& key, bool withContent)
{
    const QString columns = withContent ? QStringLiteral("SELECT Word, content, WordID FROM Words ")
                                        : QStringLiteral("SELECT Word, WordID FROM Words ");
    const QString select = columns + QStringLiteral("WHERE ");
    const QString match = programState().UseContentIndex ? store::contentIndexMatch(store::contentIndexRun(key)) : QString();
    const store::Database& db = programState().DictionaryDb;
    if (!match.isEmpty() && store::hasContentIndex(db)) {
        // Few candidates are tried and sorted at once. Many would keep the first row (and with it Cancel)
        // waiting while they are all tried: those are walked in word order instead, row by row.
        const bool stream = store::contentIndexCandidates(db, match) > kStreamedCandidates;
        const QString from = stream ? columns + QStringLiteral("INDEXED BY WordsWord WHERE ") : select;
        return {from + QLatin1String(store::kContentCandidates) + QStringLiteral(" AND Content LIKE ? ORDER BY Word"),
                {match, pattern}};
    }
    return {select + QStringLiteral("Content LIKE ? ORDER BY Word"), {pattern}};
}

ListQuery entryTextQuery(const frame::MainWindow& window, const QString& key)
{
    const bool tamilBox = frame::shownSearchBox(window) == kTamilBox;
    if (programState().SearchMode == kWholeWord || window.state().SearchKind == kPickedWordSearch)
        return contentQuery(QStringLiteral("*[( ),(>)]") + key + QStringLiteral("[(;),( ),(,).]*"), key, tamilBox);
    if (tamilBox)
        return contentQuery(QStringLiteral("*[!(\u00AC),(\u00AA),(\u00AB)]") + key + QStringLiteral("[!(\u00A3);.]*"), key, true);
    return contentQuery(QLatin1Char('*') + key + QLatin1Char('*'), key, false);
}

// Lets pending window events run, but only once a slice of time has passed since they last did.
class EventSlices {
public:
    EventSlices() { clock_.start(); }
    bool due() const { return clock_.elapsed() >= kEventSliceMs; }
    void run()
    {
        QApplication::processEvents();
        clock_.restart();
    }

private:
    QElapsedTimer clock_;
};

// The start of every pass: pending window events, one timer step, the progress frame for the passes
// after the first, and the headword spelt as typed that the last pass held back, listed first.
void startPass(frame::MainWindow& window, const QString& typed)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    QApplication::processEvents();
    c.CmdCancel->setCursor(Qt::ArrowCursor);
    tmrProgressTimer(window);

    if (!state.ExtendedSearchPass) {
        c.Frame1->show();
        resetBar(c);
        c.CmdCancel->show();
    }
    if (state.ExactMatchPending == 1)
        appendResult(window, typed, {state.LastListedWord, typed});
}

// The bar and the label as the rows move them; the widgets are brought up to date whenever window
// events run (which is when they are painted) and at the end.
class PassProgress {
public:
    explicit PassProgress(frame::MainWindow& window)
        : c_(window.controls()), state_(window.state()), bar_(c_.prgBarWord), maximum_(bar_->maximum()),
          value_(barValue(bar_))
    {
    }

    // Row i (from 0) of a row with a headword: the bar moves by the band it has reached, and the label
    // of a numbered pass shows the row, counted after the held-back headword when the list holds items.
    void step(int i, bool numbered, int listed)
    {
        if (!state_.ExtendedSearchActive)
            return;
        const double m = maximum_;
        if (recorded_ >= m / 2 + m / 4 + m / 8)
            value_ = m / 2 + m / 4 + m / 8;
        else if (recorded_ >= m / 2 + m / 4)
            value_ += i % 2000 == 0;
        else if (recorded_ >= m / 2 + m / 8)
            value_ += i % 500 == 0;
        else if (recorded_ >= m / 2)
            value_ += i % 100 == 0;
        else if (recorded_ >= m / 4)
            value_ += i % 10 == 0;
        else
            value_ += 1;
        if (numbered)
            caption_ = listed == 0 ? i + 1 : i + state_.ExactMatchPending;
        recorded_ = std::nearbyint(value_);
        changed_ = true;
    }

    void show()
    {
        if (!changed_)
            return;
        setBarValue(bar_, value_);
        if (state_.ExtendedSearchActive) {
            const QFont font = loadingFont();
            if (c_.Label1->font() != font)
                c_.Label1->setFont(font);
            c_.Label1->setText(caption_ < 0 ? loadingCaption() : loadingCaption() + QString::number(caption_));
        }
        changed_ = false;
    }

    // Window events ran: the timer may have moved the bar.
    void reread() { value_ = barValue(bar_); }

    // The pass read all its rows: a bar only the rows moved goes to its end.
    void finish()
    {
        if (value_ == recorded_) {
            value_ = maximum_;
            changed_ = true;
        }
        show();
    }

private:
    frame::MainControls& c_;
    const WindowState& state_;
    QProgressBar* bar_;
    const double maximum_;
    double value_;
    double recorded_ = 0;
    int caption_ = -1; // the row number the label shows, -1 for none
    bool changed_ = false;
};

// One row's headword into the list, a homonym as bank(2). The headword spelt exactly as typed is held
// back, once a search, for the next pass to list first.
void listRow(frame::MainWindow& window, const QString& word, const QString& typed)
{
    WindowState& state = window.state();
    const QString trimmed = word.trimmed();
    const bool homonym = !trimmed.isEmpty() && trimmed.back() >= u'0' && trimmed.back() <= u'9';
    const QString text = homonym ? resultListText(trimmed) : word;
    if (word == typed) {
        if (!state.ExactMatchSeen) {
            state.ExactMatchSeen = true;
            state.ExactMatchPending = 1;
        }
    } else {
        appendResult(window, text, {text, typed});
    }
    state.LastListedWord = text;
}

void runCommand(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    ProgramState& program = programState();

    if (refuseTooLongText(frame::searchBoxOf(window, frame::shownSearchBox(window))->currentText()))
        return;
    state.ExtendedTried = true;
    program.WordNotFound = false;
    c.Image2->hide();
    c.rtfDisplay->show();
    c.lblCount->setText(QString());

    const bool englishBox = frame::shownSearchBox(window) == kEnglishBox;
    if (englishBox && c.cboEngSearch->currentText().trimmed().size() == 1)
        return;

    if (!ISValidWord(window, c.cboEngSearch->currentText())) {
        c.rtfDisplay->setText(QString());
        clearResultList(window);
        QString text = c.cboEngSearch->currentText();
        SearchExtended(window, text);
        c.lblCount->show();
        return;
    }

    c.rtfDisplay->setMousePointer(RichTextView::MousePointer::Custom);
    DisableCommands(window);
    c.CmdCancel->setCursor(Qt::ArrowCursor);
    state.SearchCancelled = false;
    c.cmdSearch->setDefault(true);
    state.SearchLanguage = englishBox ? kEnglishBox : kTamilBox;

    if (state.SearchLanguage == kEnglishBox && !c.cboEngSearch->currentText().trimmed().isEmpty()) {
        showProgressFrame(window);
        state.SearchKind = kExtendedSearch;
        RunSearch(window);
    } else if (state.SearchLanguage == kTamilBox && !c.cboTamilSearch->currentText().trimmed().isEmpty()) {
        showProgressFrame(window);
        if (program.tamilInterface()) {
            c.lblCount->setFont(platform::makeFont(QLatin1String(platform::kTamFamily), c.lblCount->font().pointSizeF()));
            c.lblCount->setText(frame::tamilText(Text::WaitSearching));
            c.Label1->setFont(platform::makeFont(c.Label1->font().family(), 11));
        } else {
            c.lblCount->setFont(platform::makeFont(QStringLiteral("Arial"), c.lblCount->font().pointSizeF()));
            c.lblCount->setText(frame::englishText(Text::WaitSearching));
            c.Label1->setFont(platform::makeFont(c.Label1->font().family(), 9));
        }
        state.SearchKind = kExtendedSearch;
        RunSearch(window);
    } else {
        frame::ShowMessage(frame::interfaceText(Text::NoWordToSearch), frame::kMsgBoxInformation,
                           frame::englishText(Text::DictionaryTitle));
    }

    c.cmdSearch->setDefault(false);
    c.rtfDisplay->setEnabled(true);
    window.unsetCursor();
    EnableCommands(window);
    (state.SearchLanguage == kTamilBox ? c.cboTamilSearch : c.cboEngSearch)->setFocus();
    c.lblCount->show();
}

} // namespace

void setContentIndexUse(bool on)
{
    programState().UseContentIndex = on;
}

void cmdExtendedClick(frame::MainWindow& window)
{
    try {
        runCommand(window);
    } catch (const platform::RuntimeError& error) {
        frame::reportPictureFailure(window, error.number(), error.description());
    } catch (const store::StoreError& error) {
        platform::showPlainMessage(error.description());
    }
}

void runExtendedSearch(frame::MainWindow& window, const QString& word)
{
    frame::MainControls& c = window.controls();
    c.cboTamilSearch->hide();
    c.cboEngSearch->show();
    c.cboEngSearch->setEditText(word);
    window.state().SearchLanguage = kEnglishBox;
    cmdExtendedClick(window);
}

void SearchExtended(frame::MainWindow& window, QString& text)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    programState().WordNotFound = false;
    const QString typed = text;
    const QString key = store::StripApostrophes(text);
    state.SearchKey = key;
    state.ExactMatchPending = 0;
    // A search that does not come through RunSearch (a stop word, a picked word) must not inherit the
    // last search's exact match: its own headword would never be listed.
    state.ExactMatchSeen = false;

    int total = 0;
    // A failing pass adds nothing and the next one runs; a rejected query ends the search.
    const auto pass = [&](auto&& run) {
        try {
            total += run();
            return true;
        } catch (const store::StoreError& error) {
            if (error.number() != store::StoreError::InvalidQuery) {
                platform::logSwallowed("extended search pass", error);
                return true;
            }
            endOnInvalidQuery(window);
            return false;
        }
    };

    state.ExtendedSearchPass = true;
    if (!pass([&] {
            return DumptoResultExtend(window,
                                      {QStringLiteral("SELECT Word, content, WordID FROM Words WHERE Word = ? ORDER BY Word"), {key}},
                                      typed);
        }))
        return;
    state.ExtendedSearchPass = false;
    state.ExtendedSearchActive = true;
    if (!pass([&] { return DumptoResultExtend(window, entryTextQuery(window, key), typed); }))
        return;
    if (!pass([&] {
            return DumptoResultSubwords(window, {QStringLiteral("SELECT SubWord, Word, HWord FROM Subwords WHERE subword = ?"), {key}});
        }))
        return;

    showMatchCount(window, total, CountOf::ExtendedSearch);
    if (!c.Frame1->isHidden())
        c.Frame1->hide();
    state.ExtendedResults = true;
}

int DumptoResultExtend(frame::MainWindow& window, const ListQuery& query, const QString& typed)
{
    WindowState& state = window.state();
    startPass(window, typed);

    state.ResultRecordset = programState().DictionaryDb.openRecordset(query.sql, query.params, store::dbOpenDynaset);
    store::Recordset& rows = state.ResultRecordset;
    if (rows.eof()) {
        state.NoDirectMatch = true;
        QApplication::processEvents();
        if (state.SearchCancelled)
            return 0;
    }

    const bool tamilBox = frame::shownSearchBox(window) == kTamilBox;
    const store::JetPattern tamilFilter(QStringLiteral("*[!(\u00AC),(\u00AA),(\u00AB)]") + typed + QStringLiteral("[!(\u00A3)]*"));
    const bool numbered = !state.ExtendedSearchPass;
    PassProgress progress(window);
    EventSlices slices;

    int i = 0;
    for (; !rows.eof(); rows.moveNext()) {
        if (tamilBox) {
            const QString content = QLatin1Char(' ') + rows.field(QStringLiteral("Content")).toString() + QLatin1Char(' ');
            if (!tamilFilter.matches(content, Qt::CaseSensitive))
                continue;
        }

        if (slices.due()) {
            progress.show();
            slices.run();
            progress.reread();
        }
        if (state.SearchCancelled) {
            progress.show();
            return i;
        }

        const QString word = rows.field(0).toString();
        if (!word.isEmpty()) {
            progress.step(i, numbered, window.controls().lstMainWords->count());
            if (listIsFull(window)) {
                progress.show();
                return 0;
            }
            listRow(window, word, typed);
        }
        ++i;
    }

    progress.finish();
    state.ExtendedSearchActive = false;
    return i;
}

void tmrProgressTimer(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    qint16& ticks = window.state().ProgressTicks;
    if (ticks <= c.prgBarWord->maximum() / 32.0) {
        for (int step = 0; step < 3; ++step)
            setBarValue(c.prgBarWord, ++ticks);
    } else {
        c.tmrProgress->setInterval(1000);
    }
}

void CmdCancelClick(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    window.state().SearchCancelled = true;
    c.Frame1->hide();
    c.CmdCancel->hide();
    window.unsetCursor();
    EnableCommands(window);
    (window.state().SearchLanguage == kTamilBox ? c.cboTamilSearch : c.cboEngSearch)->setFocus();
}

void connectExtendedSearch(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    window.commands().extended = [&window] { cmdExtendedClick(window); };
    QObject::connect(c.cmdExtended, &platform::PictureButton::clicked, &window, [&window] { window.commands().extended(); });
    QObject::connect(c.CmdCancel, &platform::PictureButton::clicked, &window, [&window] { CmdCancelClick(window); });
    QObject::connect(c.tmrProgress, &QTimer::timeout, &window, [&window] { tmrProgressTimer(window); });
}

} // namespace orvo::lookup
