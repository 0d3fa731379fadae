#include "language/InterfaceSwitch.h"

#include "frame/Accessibility.h"
#include "frame/Failures.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/InstallHome.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QLabel>

namespace orvo::language {

using platform::PictureButton;

namespace {

struct InterfaceColumn {
    const char* englishNormal;
    const char* englishDisabled;
    const char* tamilNormal;
    const char* tamilDisabled;
    const char* search;
    const char* extended;
    const char* clear;
    const char* options;
    const char* logo;
    const char* logoWithSound;
    const char* next;
    const char* previous;
    bool tooltips;
    const char* fontName;
    double fontSize;
};

const InterfaceColumn kEnglishColumn = {
    "\\Pictures\\e inactive.bmp", "\\Pictures\\e active.bmp", "\\Pictures\\t inactive.bmp",
    "\\Pictures\\t active.bmp", "\\Pictures\\search.bmp", "\\Pictures\\extended.bmp",
    "\\Pictures\\clear.bmp", "\\Pictures\\options.bmp", "ORVENG", "ORVENGSOUND",
    "\\Pictures\\next.bmp", "\\Pictures\\pre.bmp", false, "Arial", 10,
};

const InterfaceColumn kTamilColumn = {
    "\\Pictures\\e inactivet.bmp", "\\Pictures\\e activet.bmp", "\\Pictures\\t inactivet.bmp",
    "\\Pictures\\t activet.bmp", "\\Pictures\\searcht.bmp", "\\Pictures\\extendedt.bmp",
    "\\Pictures\\cleart new.bmp", "\\Pictures\\optionst.bmp", "ORVTAMIL", "ORVTAMSOUND",
    "\\Pictures\\tpre.bmp", "\\Pictures\\tnext.bmp", true, platform::kTamFamily, 11,
};

QPixmap picture(const char* tail)
{
    return platform::loadPictureFile(platform::InstallHome::current().programFolder(), QLatin1String(tail));
}

void loadBoth(PictureButton* button, const char* normal, const char* disabled)
{
    button->setPicture(picture(normal));
    button->setDisabledPicture(picture(disabled));
}

void translateCount(QLabel* label, const InterfaceColumn& column, bool toTamil)
{
    const QFont font = platform::makeFont(QLatin1String(column.fontName), column.fontSize);
    const QString caption = label->text();
    if (caption.trimmed().isEmpty()) {
        label->setFont(font);
        label->setText(QString());
        return;
    }
    const qsizetype space = caption.indexOf(QLatin1Char(' '));
    const QString number = space < 0 ? caption : caption.left(space);
    const QString phrase = space < 0 ? QString() : caption.mid(space + 1);
    label->setFont(font);
    QString translated;
    const auto from = toTamil ? frame::englishText : frame::tamilText;
    const auto to = toTamil ? frame::tamilText : frame::englishText;
    for (const frame::Text text : {frame::Text::MatchReturned, frame::Text::MatchesReturned}) {
        if (phrase == from(text)) {
            translated = to(text);
            break;
        }
    }
    if (!translated.isEmpty())
        label->setText(number + QLatin1Char(' ') + translated);
    label->adjustSize();
}

void switchInterface(frame::MainWindow& window, const InterfaceColumn& column, bool toTamil)
{
    frame::MainControls& c = window.controls();
    loadBoth(c.cmdEnglish, column.englishNormal, column.englishDisabled);
    loadBoth(c.cmdTamil, column.tamilNormal, column.tamilDisabled);
    loadBoth(c.cmdSearch, column.search, column.search);
    loadBoth(c.cmdExtended, column.extended, column.extended);
    loadBoth(c.cmdClear, column.clear, column.clear);
    loadBoth(c.cmdMinimize, "\\Pictures\\_up.bmp", "\\Pictures\\_up.bmp");
    loadBoth(c.cmdClose, "\\Pictures\\x up.bmp", "\\Pictures\\x up.bmp");
    loadBoth(c.cmdOptions, column.options, column.options);

    c.Image1->setPicture(platform::loadResourceBitmap(
        QLatin1String(window.state().SoundInstalled ? column.logoWithSound : column.logo)));

    c.cmdprevious->setPicture(picture(column.previous));
    c.cmdnext->setPicture(picture(column.next));

    c.cmdSearch->setToolTip(column.tooltips ? QStringLiteral("Search") : QString());
    c.cmdExtended->setToolTip(column.tooltips ? QStringLiteral("Extended Search") : QString());
    c.cmdClear->setToolTip(column.tooltips ? QStringLiteral("Clear") : QString());
    c.cmdOptions->setToolTip(column.tooltips ? QStringLiteral("Options") : QString());

    c.CmdCancel->setFont(platform::makeFont(QLatin1String(column.fontName), column.fontSize));
    translateCount(c.lblCount, column, toTamil);
    frame::nameControls(window, toTamil);
}

} // namespace

void SetTamilInterface(frame::MainWindow& window)
{
    switchInterface(window, kTamilColumn, true);
}

void SetEnglishInterface(frame::MainWindow& window)
{
    switchInterface(window, kEnglishColumn, false);
}

void applyInterfaceLanguage(frame::MainWindow& window, bool tamil)
{
    try {
        if (tamil)
            SetTamilInterface(window);
        else
            SetEnglishInterface(window);
    } catch (const platform::RuntimeError& error) {
        frame::reportPictureFailure(window, error.number(), error.description());
    }
}

} // namespace orvo::language
