#include "frame/HelpWindow.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using orvo::frame::HelpWindow;
using orvo::testing::TempDir;

// Whatever the path names, the help window shows the document or says why not, at once and within a
// bounded size: never reads without end, never waits for a writer.
TEST(HelpWindow, ShowsADocumentOrSaysWhyNot)
{
    TempDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    struct Case {
        const char* name;
        QString path;
        bool shown;
        QString text; // what the window shows, in part
    };
    const Case cases[] = {
        {"a document", dir.write(QStringLiteral("Dictionary.hlp"), "<h1>Searching</h1><p>Type a word.</p>"), true,
         QStringLiteral("Type a word.")},
        {"a byte over the largest", dir.write(QStringLiteral("larger.hlp"), QByteArray(HelpWindow::kLargestDocument + 1, 'a')),
         false, QStringLiteral("it is larger than 16 MB")},
        {"no file", dir.filePath(QStringLiteral("missing.hlp")), false, QStringLiteral("No such file")},
        {"a folder", dir.filePath(QStringLiteral("folder")), false, QStringLiteral("it is a folder")},
        {"a device without end", QStringLiteral("/dev/zero"), false, QStringLiteral("it is not a plain file")},
        {"a pipe nobody writes", fifo, false, QStringLiteral("it is not a plain file")},
    };
    for (const Case& c : cases) {
        HelpWindow help;
        EXPECT_EQ(help.openDocument(c.path), c.shown) << c.name;
        const QString text = help.toPlainText();
        EXPECT_TRUE(text.contains(c.text)) << c.name << ": " << text.left(200).toStdString();
        if (!c.shown) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("The help document ") + c.path + QStringLiteral(" cannot be opened: ")))
                << c.name;
        }
    }
}
