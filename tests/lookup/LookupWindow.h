#pragma once

#include "display/EntryOpening.h"
#include "platform/RichTextView.h"
#include "lookup/EnglishBox.h"
#include "platform/Keys.h"
#include "platform/Settings.h"
#include "store/DictionaryWriter.h"
#include "app/MainWindowLifecycle.h"
#include "frame/ProgramState.h"
#include "support/TestHome.h"
#include "frame/FrameCommands.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace orvo::testing {

// A small dictionary: headwords in WordID order, derived words as (SubWord, Word, HWord).
struct TestWords {
    QStringList words;
    QList<QStringList> subWords;
};

inline TestWords standardWords()
{
    return {{"abacus", "bank1", "bank2", "cat", "oclock", "run1", "run2", "sundae", "zebra"},
            {{"ran", "run2", "run"},
             {"runs", "run1", "run"},
             {"ice-cream", "ice-cream", "sundae"},
             {"ice cream", "ice cream", "sundae"},
             {"icecream cone", "icecream cone", "sundae"},
             {"icecream-cone", "icecream-cone", "sundae"},
             {"o'clock-tea", "o'clock-tea", "oclock"}}};
}

// The real main window over a temporary home holding the given dictionary, with the English look-up
// and the entry display wired, and every message box answered and recorded.
class LookupWindow {
public:
    explicit LookupWindow(const TestWords& words = standardWords(), const TestHome::Options& options = {},
                          const QByteArray& englishHistory = {})
        : home(options)
    {
        {
            store::DictionaryWriter writer(home.databasePath(), platform::databasePassword());
            qint32 id = 0;
            for (const QString& word : words.words)
                writer.addWord(word, QStringLiteral("<HEB>") + word + QStringLiteral("<E> entry of ") + word, ++id);
            for (const QStringList& row : words.subWords)
                writer.addSubWord(row[0], row[1], row[2]);
            writer.setOptions(options.language, options.sound, options.search);
            writer.finish();
        }
        home.writeHistory(QStringLiteral("EnglishList"), englishHistory);
        previousResponder = frame::setMessageBoxResponder([this](const frame::MessageRequest& request) {
            messages << request;
            return int(frame::kMsgYes);
        });
        window.onUnload = [this] { app::unloadMainWindow(window); };
        frame::connectFrameCommands(window);
        lookup::connectLookup(window);
        display::connectEntryDisplay(window);
        loaded = app::loadMainWindow(window);
        window.show();
    }

    ~LookupWindow()
    {
        if (!window.isUnloaded())
            window.unload();
        frame::setMessageBoxResponder(previousResponder);
    }

    frame::MainControls& c() { return window.controls(); }
    QComboBox* box() { return window.controls().cboEngSearch; }

    // Types the text into the empty English box and presses Enter there.
    void enter(const QString& text)
    {
        box()->setEditText(QString());
        QTest::keyClicks(box(), text);
        pressEnter();
    }
    void pressEnter() { QTest::keyClick(box(), Qt::Key_Return); }

    QStringList listed() { return orvo::testing::listedItems(c().lstMainWords); }
    QStringList history()
    {
        QStringList items;
        for (int i = 0; i < box()->count(); ++i)
            items << box()->itemText(i);
        return items;
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const frame::MessageRequest& request : messages)
            texts << request.text;
        return texts;
    }

    PlainMessageRecorder plain; // before the home: the home's destruction must not show anything
    TestHome home;
    frame::MainWindow window;
    QList<frame::MessageRequest> messages;
    frame::MessageBoxResponder previousResponder;
    bool loaded = false;
};

} // namespace orvo::testing
