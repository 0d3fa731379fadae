#include "frame/OptionsDialog.h"

#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "platform/Fonts.h"
#include "platform/InstallHome.h"
#include "platform/Log.h"
#include "platform/Pictures.h"
#include "platform/RichTextView.h"
#include "platform/Twips.h"
#include "store/SettingsRecord.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <cmath>
#include <exception>

namespace orvo::frame {

using platform::Edge;

namespace {

// The dialog's own grounds, each with the colour of the text on it, whatever the desktop palette.
const QColor kGround(0, 90, 200);         // the surface and the three frames
const QColor kBorder(192, 255, 255);      // the outline
const QColor kCaption(255, 255, 255);     // the labels and the option captions
const QColor kSoundCaption(255, 255, 0);  // the hidden sound label
const QColor kIndicator(255, 255, 255);   // inside an option's circle ...
const QColor kIndicatorMark(0, 55, 150);  // ... and its mark
constexpr int kFrameMargin = 3;           // pixels an option's caption keeps from its frame's edge
constexpr double kSmallestCaption = 9;    // points

OptionsResponder& installedResponder()
{
    static OptionsResponder responder;
    return responder;
}

// Failures of the dialog are never shown; the pointer goes back to the default arrow.
void clearBusyPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void setGround(QWidget* widget, const QColor& ground, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Button, ground);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, kIndicator);
    palette.setColor(QPalette::Text, kIndicatorMark);
    palette.setColor(QPalette::Highlight, kBorder); // the focus frame, seen on the blue
    widget->setPalette(palette);
}

QFrame* makeFrame(const char* name, QWidget* parent, float left, float top, float width, float height)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    setGround(frame, kGround, kCaption);
    platform::setTwipsGeometry(frame, left, top, width, height);
    return frame;
}

QRadioButton* makeOption(const char* name, QWidget* frame, float left, float top, float width, float height)
{
    auto* option = new QRadioButton(frame);
    option->setObjectName(QLatin1String(name));
    platform::setTwipsGeometry(option, left, top, width, height);
    return option;
}

// An option whose caption would run past its frame's edge in the caption font is given a smaller
// size, half a point at a time, so nothing of it is cut off.
void fitInFrame(QRadioButton* option, QFont font)
{
    const int room = option->parentWidget()->width() - option->x() - kFrameMargin;
    option->setFont(font);
    while (option->sizeHint().width() > room && font.pointSizeF() > kSmallestCaption) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        option->setFont(font);
    }
}

QLabel* makeLabel(const char* name, QWidget* parent, float left, float top, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    platform::setTwips(label, Edge::Left, left);
    platform::setTwips(label, Edge::Top, top);
    return label;
}

} // namespace

FrmOptions::FrmOptions(MainWindow& placeOver)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint), main_(placeOver)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setGround(this, kGround, kCaption);
    platform::setTwips(this, Edge::Width, 2790);
    platform::setTwips(this, Edge::Height, 2865);
    createControls();
}

FrmOptions::~FrmOptions() = default;

void FrmOptions::createControls()
{
    SSSplash1 = new QWidget(this);
    SSSplash1->setObjectName(QStringLiteral("SSSplash1"));
    SSSplash1->setAutoFillBackground(true);
    platform::setTwipsGeometry(SSSplash1, 15, 15, 2775, 2850);

    // The ring lies over the controls (it takes no clicks), so the word-search frame's edge never cuts it.
    Shape1 = new QFrame(SSSplash1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(3);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette border = Shape1->palette();
    border.setColor(QPalette::WindowText, kBorder);
    Shape1->setPalette(border);
    platform::setTwipsGeometry(Shape1, 30, 30, 2715, 2790);

    lblLanguage = makeLabel("lblLanguage", SSSplash1, 150, 135, kCaption);
    fraOption = makeFrame("fraOption", SSSplash1, 90, 405, 2550, 765);
    ssoptTamil = makeOption("ssoptTamil", fraOption, 225, 30, 1185, 315);
    ssoptEnglish = makeOption("ssoptEnglish", fraOption, 225, 375, 1815, 315);

    lblWordSearch = makeLabel("lblWordSearch", SSSplash1, 75, 1155, kCaption);
    Frame2 = makeFrame("Frame2", SSSplash1, 60, 1515, 2565, 765);
    ssoptPartial = makeOption("ssoptPartial", Frame2, 225, 45, 1980, 255);
    ssoptFull = makeOption("ssoptFull", Frame2, 225, 390, 2370, 300);

    CmdOk = new CaptionButton(QStringLiteral("CmdOk"), SSSplash1);
    CmdOk->setToolTip(QStringLiteral("Save Settings"));
    platform::setTwipsGeometry(CmdOk, 330, 2340, 1050, 375);
    CmdCancel = new CaptionButton(QStringLiteral("CmdCancel"), SSSplash1);
    CmdCancel->setToolTip(QStringLiteral("Cancel"));
    platform::setTwipsGeometry(CmdCancel, 1455, 2340, 1050, 375);

    // The sound choice lies below the window's edge and is never shown, but goes through load and OK.
    lblSound = makeLabel("lblSound", SSSplash1, 45, 3870, kSoundCaption);
    lblSound->hide();
    Frame1 = makeFrame("Frame1", SSSplash1, 30, 4170, 2745, 765);
    Frame1->hide();
    ssoptOn = makeOption("ssoptOn", Frame1, 225, 45, 1515, 315);
    ssoptOff = makeOption("ssoptOff", Frame1, 225, 420, 1515, 270);

    Shape1->raise();

    connect(CmdOk, &CaptionButton::clicked, this, &FrmOptions::ok);
    connect(CmdCancel, &CaptionButton::clicked, this, &FrmOptions::cancel);
}

void FrmOptions::setCaptions(bool tamil)
{
    const QFont font = tamil ? platform::makeFont(QLatin1String(platform::kTamFamily), 12)
                             : platform::makeFont(QStringLiteral("Arial"), 10);
    QFont bold = font;
    bold.setBold(true);
    const auto text = tamil ? tamilText : englishText;
    const std::pair<QWidget*, Text> captions[] = {
        {lblLanguage, Text::OptionsLanguage}, {lblSound, Text::OptionsSound},
        {lblWordSearch, Text::OptionsWordSearch}, {ssoptEnglish, Text::OptionEnglish},
        {ssoptTamil, Text::OptionTamil}, {ssoptOn, Text::OptionSoundOn},
        {ssoptOff, Text::OptionSoundOff}, {ssoptPartial, Text::OptionWhole},
        {ssoptFull, Text::OptionPartial},
    };
    for (const auto& [control, caption] : captions) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setFont(bold);
            label->setText(text(caption));
            label->adjustSize();
        } else {
            auto* option = static_cast<QRadioButton*>(control);
            option->setText(text(caption));
            fitInFrame(option, font);
        }
    }
}

void FrmOptions::load()
{
    loaded_ = true;
    const ProgramState& program = programState();
    try {
        record_ = program.DictionaryDb.openRecordset(QStringLiteral("select * from Options"), {}, store::dbOpenDynaset);
    } catch (const store::StoreError& error) {
        platform::logSwallowed("options dialog, Options row", error);
    }
    // A field that cannot be read fails its comparison, and the load goes on with the statement after
    // it: the one for the letter compared with.
    const auto letter = [this](const char* field, const char* onFailure) {
        try {
            return record_.field(QLatin1String(field)).toString();
        } catch (const store::StoreError& error) {
            platform::logSwallowed("options dialog, Options field", error);
            return QString::fromLatin1(onFailure);
        }
    };
    store::SettingLetters stored{letter("Language", "T"), letter("Sound", "O"), letter("Search", "P")};
    // A dictionary shared by its users (opened read-only) keeps each user's choice in their own file.
    if (program.DictionaryDb.isReadOnly()) {
        try {
            stored = store::readSettingLetters(program.DictionaryDb);
        } catch (const store::StoreError& error) {
            platform::logSwallowed("options dialog, the user's settings", error);
        }
    }
    store::Settings shown = store::settingsFromLetters(stored);
    // A choice that could not be saved holds for this run: that is what the dialog shows.
    if (program.OptionsUnsaved)
        shown = program;

    ssoptTamil->setChecked(shown.tamilInterface());
    ssoptEnglish->setChecked(!shown.tamilInterface());
    ssoptOff->setChecked(shown.SoundSetting == kSoundOff);
    ssoptOn->setChecked(shown.SoundSetting != kSoundOff);
    ssoptPartial->setChecked(shown.SearchMode == kWholeWord);
    ssoptFull->setChecked(shown.SearchMode != kWholeWord);
    // The stored language decides the captions, not the interface in use.
    setCaptions(shown.tamilInterface());
    platform::setTwips(lblWordSearch, Edge::Left, platform::twips(lblLanguage, Edge::Left));
}

void FrmOptions::activate()
{
    try {
        // Centred over the main window's entry display; the top stays where the opening put it.
        const QWidget* display = main_.controls().rtfDisplay;
        const double left = (double(platform::twips(display, Edge::Width)) - platform::twips(this, Edge::Width)) / 2
                          + main_.frameGeometry().x() * platform::kTwipsPerPixel;
        platform::setTwips(this, Edge::Left, float(std::fabs(left)));

        const bool english = !programState().tamilInterface();
        const QString folder = platform::InstallHome::current().programFolder();
        const std::pair<CaptionButton*, std::pair<const char*, QString>> faces[] = {
            {CmdOk, {english ? "\\Pictures\\Ok.bmp" : "\\Pictures\\Okt.bmp",
                     english ? englishText(Text::ButtonOk) : tamilText(Text::ButtonOk)}},
            {CmdCancel, {english ? "\\Pictures\\Cancel.bmp" : "\\Pictures\\Cancelt.bmp",
                         english ? englishText(Text::ButtonNo) : tamilText(Text::ButtonCancel)}},
        };
        for (const auto& [button, face] : faces) {
            // A missing picture leaves its button without one; its caption still shows what it does.
            try {
                button->setPicture(platform::loadPictureFile(folder, QLatin1String(face.first)));
                button->setCaption(QString());
            } catch (const std::exception& error) {
                platform::logSwallowed("options dialog, button picture", error);
                button->setPicture(QPixmap());
                button->setFont(english ? platform::makeFont(QStringLiteral("Arial"), 10)
                                        : platform::makeFont(QLatin1String(platform::kTamFamily), 12));
                button->setCaptionColour(kCaption);
                button->setCaption(face.second);
            }
        }
    } catch (const std::exception& error) {
        platform::logSwallowed("options dialog, activate", error);
        clearBusyPointer();
    }
}

void FrmOptions::ok()
{
    ProgramState& program = programState();
    const bool perUser = program.DictionaryDb.isReadOnly();
    try {
        if (!perUser)
            record_.edit();
    } catch (const store::StoreError& error) {
        // No row to edit: nothing changes and the dialog stays open.
        platform::logSwallowed("options dialog, OK", error);
        clearBusyPointer();
        return;
    }
    store::Settings chosen = program;
    chosen.InterfaceLanguage = ssoptTamil->isChecked() ? kTamil : kEnglish;
    chosen.SoundSetting = ssoptOff->isChecked() ? kSoundOff : kSoundOn;
    chosen.SearchMode = ssoptPartial->isChecked() ? kWholeWord : kPartial;
    program.setSettings(chosen);
    const store::SettingLetters letters = store::lettersOf(chosen);
    try {
        if (perUser) {
            store::writeSettings(program.DictionaryDb, chosen);
        } else {
            record_.setField(QStringLiteral("Language"), letters.language);
            record_.setField(QStringLiteral("Sound"), letters.sound);
            record_.setField(QStringLiteral("Search"), letters.search);
            record_.update();
        }
        program.OptionsUnsaved = false;
    } catch (const std::exception& error) {
        // The file cannot be written (a read-only installation, a lock): the choice holds for this run,
        // and the user learns once that it will not outlive it.
        platform::logSwallowed("options dialog, saving the Options row", error);
        clearBusyPointer();
        if (!program.OptionsUnsaved) {
            program.OptionsUnsaved = true;
            ShowMessage(interfaceText(Text::OptionsNotSaved), kMsgBoxInformation, englishText(Text::DictionaryTitle));
        }
    }
    unload();
}

void FrmOptions::cancel()
{
    unload();
}

void FrmOptions::reject()
{
    cancel();
}

void FrmOptions::unload()
{
    record_.close();
    loaded_ = false;
    done(QDialog::Rejected);
}

void FrmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Opened centred on the main window; the activation then places it over the entry display.
    const QRect main = main_.frameGeometry();
    move(main.x() + (main.width() - width()) / 2, main.y() + (main.height() - height()) / 2);
    activate();
    (ssoptTamil->isChecked() ? ssoptTamil : ssoptEnglish)->setFocus();
}

void FrmOptions::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
        activate();
}

void showOptions(MainWindow& window)
{
    try {
        FrmOptions dialog(window);
        dialog.load();
        dialog.setWindowModality(Qt::ApplicationModal);
        if (const OptionsResponder& responder = installedResponder()) {
            dialog.show();
            responder(dialog);
            if (dialog.isLoaded())
                dialog.cancel();
        } else {
            dialog.exec();
        }
    } catch (const std::exception& error) {
        // The main window stays as it was.
        platform::logSwallowed("options dialog", error);
        clearBusyPointer();
    }
    // Back in the main window, which takes up a changed interface language as it becomes active.
    window.reactivate();
}

OptionsResponder setOptionsResponder(OptionsResponder responder)
{
    return std::exchange(installedResponder(), std::move(responder));
}

} // namespace orvo::frame
