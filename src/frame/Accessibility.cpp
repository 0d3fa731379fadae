#include "frame/Accessibility.h"

#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/Texts.h"
#include "platform/AccessibleText.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "tamil/TamConverter.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace orvo::frame {

namespace {

constexpr auto kSearchBoxProperty = "orvoSearchBox";

// A widget's own text as it reads: TAM glyphs become Unicode Tamil while it is drawn in the TAM font.
QString readable(const QWidget* widget, const QString& text)
{
    return platform::isTamFamily(widget->font().family()) ? tamil::tamToUnicode(text) : text;
}

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return readable(label, label->text());
        return QAccessibleWidget::text(t);
    }
};

// A message-box button is named by its caption, which is TAM glyphs while it is drawn in the TAM font.
class CaptionButtonAccessible : public platform::PictureButtonAccessible {
public:
    explicit CaptionButtonAccessible(CaptionButton* button) : PictureButtonAccessible(button) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* button = static_cast<const CaptionButton*>(widget());
        if (t == QAccessible::Name && button->accessibleName().isEmpty())
            return readable(button, button->caption());
        return PictureButtonAccessible::text(t);
    }
};

class SearchBoxAccessible : public QAccessibleWidget {
public:
    explicit SearchBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Value)
            return readable(box, box->currentText());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* searchEditorAccessible(QLineEdit* edit)
{
    platform::ConvertedTextAccessible::Source source;
    source.length = [edit] { return int(edit->text().size()); };
    source.readAs = [edit](int from, int to) { return readable(edit, edit->text().mid(from, to - from)); };
    source.caret = [edit] { return edit->cursorPosition(); };
    source.selection = [edit] {
        if (!edit->hasSelectedText())
            return qMakePair(edit->cursorPosition(), edit->cursorPosition());
        return qMakePair(edit->selectionStart(), edit->selectionEnd());
    };
    source.select = [edit](int anchor, int position) {
        if (anchor == position)
            edit->setCursorPosition(position);
        else
            edit->setSelection(anchor, position - anchor);
    };
    source.characterRect = [edit](int position) {
        const QFontMetrics metrics(edit->font());
        const QRect box = edit->contentsRect();
        const int x = box.left() + metrics.horizontalAdvance(edit->text().left(position));
        return QRect(x, box.top(), metrics.horizontalAdvance(edit->text().mid(position, 1)), box.height());
    };
    source.positionAt = [edit](const QPoint& point) { return edit->cursorPositionAt(point); };
    return new platform::ConvertedTextAccessible(edit, QAccessible::EditableText, std::move(source));
}

QAccessibleInterface* accessibleFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object))
        return new LabelAccessible(label);
    if (auto* button = qobject_cast<CaptionButton*>(object))
        return new CaptionButtonAccessible(button);
    auto* box = qobject_cast<QComboBox*>(object);
    if (box && box->property(kSearchBoxProperty).toBool())
        return new SearchBoxAccessible(box);
    // The editor is made with its box, so the box carries the mark for both.
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit && edit->parent() && edit->parent()->property(kSearchBoxProperty).toBool())
        return searchEditorAccessible(edit);
    return nullptr;
}

// The Unicode form of one of the program's TAM texts.
QString unicodeTwin(Text text)
{
    return tamil::tamToUnicode(tamilText(text));
}

struct Naming {
    QWidget* control;
    QString englishName;
    QString englishDescription;
    QString tamilName;
    QString tamilDescription;
};

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed)
}

void markSearchBox(QComboBox* box)
{
    box->setProperty(kSearchBoxProperty, true);
}

void nameControls(MainWindow& window, bool tamil)
{
    MainControls& c = window.controls();
    const Naming namings[] = {
        {c.cboEngSearch, QStringLiteral("English word"),
         QStringLiteral("Type an English word and press Enter; the list holds the last ten searches"),
         QStringLiteral("ஆங்கிலச் சொல்"), QStringLiteral("தேட ஒரு சொல்லை உள்ளிடுக")},
        {c.cboTamilSearch, QStringLiteral("Tamil word"),
         QStringLiteral("Type Tamil on the Tamil99 layout and press Enter"), QStringLiteral("தமிழ்ச் சொல்"),
         QStringLiteral("தேட ஒரு சொல்லை உள்ளிடுக")},
        {c.lstMainWords, QStringLiteral("Results"), QStringLiteral("The words found; choose one to see its entry"),
         unicodeTwin(Text::MatchesReturned), QStringLiteral("ஒரு சொல்லைத் தேர்ந்தெடுத்தால் அதன் பொருள் தெரியும்")},
        {c.rtfDisplay, QStringLiteral("Entry"), QStringLiteral("The chosen word's entry; click a word to look it up"),
         QStringLiteral("பொருள்"), QStringLiteral("ஒரு சொல்லைச் சொடுக்கினால் அதன் பொருள் தேடப்படும்")},
        {c.cmdSearch, QStringLiteral("Search"), QStringLiteral("Look up the word typed"), QStringLiteral("தேடு"),
         QStringLiteral("உள்ளிட்ட சொல்லைத் தேடு")},
        {c.cmdExtended, QStringLiteral("Extended Search"), QStringLiteral("Search for the word inside every entry"),
         QStringLiteral("விரிவான தேடல்"), QStringLiteral("அகராதி முழுவதும் சொல்லைத் தேடு")},
        {c.cmdClear, QStringLiteral("Clear Word List"), QStringLiteral("Clear the search word and the results"),
         QStringLiteral("அழி"), QStringLiteral("தேடல் சொல்லையும் முடிவுகளையும் அழி")},
        {c.cmdOptions, QStringLiteral("Options"), QStringLiteral("Change the interface language and the search mode"),
         QStringLiteral("அமைப்பு"), QStringLiteral("இடைமுக மொழியையும் தேடல் முறையையும் மாற்று")},
        {c.cmdnext, QStringLiteral("Next word"), QStringLiteral("The next headword of the dictionary"),
         QStringLiteral("அடுத்த சொல்"), QStringLiteral("அகராதியில் அடுத்த சொல்")},
        {c.cmdprevious, QStringLiteral("Previous word"), QStringLiteral("The previous headword of the dictionary"),
         QStringLiteral("முந்தைய சொல்"), QStringLiteral("அகராதியில் முந்தைய சொல்")},
        {c.cmdEnglish, QStringLiteral("English"), QStringLiteral("Search for English words"),
         QStringLiteral("ஆங்கிலம்"), QStringLiteral("ஆங்கிலச் சொல்லைத் தேடு")},
        {c.cmdTamil, QStringLiteral("Tamil"), QStringLiteral("Search for Tamil words"), QStringLiteral("தமிழ்"),
         QStringLiteral("தமிழ்ச் சொல்லைத் தேடு")},
        {c.cmdHelp, QStringLiteral("Help"), QStringLiteral("Show the help"), QStringLiteral("உதவி"),
         QStringLiteral("உதவியைக் காட்டு")},
        {c.cmdMinimize, QStringLiteral("Minimize"), QStringLiteral("Minimize the window"),
         QStringLiteral("சிறிதாக்கு"), QStringLiteral("சாளரத்தைச் சிறிதாக்கு")},
        {c.cmdClose, QStringLiteral("Close"), QStringLiteral("Close the dictionary"), QStringLiteral("மூடு"),
         QStringLiteral("அகராதியை மூடு")},
        {c.CmdCancel, QStringLiteral("Cancel"), QStringLiteral("Stop the search"), unicodeTwin(Text::ButtonCancel),
         QStringLiteral("தேடலை நிறுத்து")},
        {c.prgBarWord, QStringLiteral("Search progress"), QString(), QStringLiteral("தேடல் முன்னேற்றம்"), QString()},
        {c.Image1, QStringLiteral("About"), QStringLiteral("Show the about picture"),
         QStringLiteral("அகராதி பற்றி"), QString()},
        {c.Image2, QStringLiteral("Orvo e-Dictionary"), QStringLiteral("Click to show the entry"),
         QStringLiteral("Orvo e-Dictionary"), QString()},
    };
    for (const Naming& naming : namings) {
        naming.control->setAccessibleName(tamil ? naming.tamilName : naming.englishName);
        naming.control->setAccessibleDescription(tamil ? naming.tamilDescription : naming.englishDescription);
    }
    // The TAM font also holds the Unicode Tamil letters, drawn at the size the Tamil captions have.
    if (tamil)
        c.rtfDisplay->setMenuCaptions(QStringLiteral("நகலெடு"), QStringLiteral("அனைத்தையும் தேர்ந்தெடு"),
                                      platform::makeFont(QLatin1String(platform::kTamFamily), 11));
    else
        c.rtfDisplay->setMenuCaptions(QStringLiteral("Copy"), QStringLiteral("Select All"), QApplication::font("QMenu"));
}

} // namespace orvo::frame
