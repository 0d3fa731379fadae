#pragma once

#include "platform/FittingLabel.h"
#include "platform/Keys.h"
#include "platform/RichTextView.h"
#include "platform/Settings.h"
#include "store/DictionaryWriter.h"
#include "support/StartedWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace orvo::testing {

// The result keys as texts (list text, "%", source; empty for an item without a key), in list order.
inline QStringList resultKeyTexts(const frame::MainWindow& window)
{
    QStringList texts;
    for (const ResultKey& key : window.state().ResultKeys)
        texts << key.text();
    return texts;
}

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

// The caption shows whole: the text in the font it is drawn in fits the label, and the label its
// parent and its window.
inline void expectShownWhole(const QLabel* label)
{
    const auto* fitting = qobject_cast<const platform::FittingLabel*>(label);
    ASSERT_NE(fitting, nullptr) << label->objectName().toStdString();
    const QFontMetrics metrics(fitting->fittedFont());
    const std::string text = label->text().toStdString();
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << text;
    EXPECT_LE(metrics.height(), label->contentsRect().height()) << text;
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width()) << text;
    EXPECT_LE(label->mapTo(label->window(), QPoint(label->width(), 0)).x(), label->window()->width()) << text;
    EXPECT_GE(fitting->fittedFont().pointSizeF(), 8) << text;
}

// The started window over a small dictionary of the given words, with helpers for the English box.
class LookupWindow : public StartedWindow {
public:
    explicit LookupWindow(const TestWords& words = standardWords(), const TestHome::Options& options = {},
                          const QByteArray& englishHistory = {})
        : StartedWindow(Setup{[&words, &options](const QString& path) { writeWords(path, words, options); }, options,
                              englishHistory, {}})
    {
    }

    QComboBox* box() { return window.controls().cboEngSearch; }

    // Types the text into the empty English box and presses Enter there.
    void enter(const QString& text)
    {
        box()->setEditText(QString());
        QTest::keyClicks(box(), text);
        pressEnter();
    }
    void pressEnter() { QTest::keyClick(box(), Qt::Key_Return); }

    QStringList history()
    {
        QStringList items;
        for (int i = 0; i < box()->count(); ++i)
            items << box()->itemText(i);
        return items;
    }

private:
    static void writeWords(const QString& path, const TestWords& words, const TestHome::Options& options)
    {
        QFile::remove(path);
        store::DictionaryWriter writer(path, platform::databasePassword());
        qint32 id = 0;
        for (const QString& word : words.words)
            writer.addWord(word, QStringLiteral("<HEB>") + word + QStringLiteral("<E> entry of ") + word, ++id);
        for (const QStringList& row : words.subWords)
            writer.addSubWord(row[0], row[1], row[2]);
        writer.setOptions(options.language, options.sound, options.search);
        writer.finish();
    }
};

} // namespace orvo::testing
