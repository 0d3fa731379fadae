#include "frame/HelpWindow.h"

#include "platform/Ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace orvo::frame {

HelpWindow::HelpWindow(QWidget* parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Orvo e-Dictionary Help"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/orvo-dictionary.png")));
    setOpenExternalLinks(false);
    // The document sets its own dark text colours: its page stays light under any desktop palette.
    QPalette page = palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    setPalette(page);
    resize(640, 560);
}

bool HelpWindow::openDocument(const QString& path)
{
    const auto refuse = [this, &path](const QString& why) {
        setPlainText(QStringLiteral("The help document %1 cannot be opened: %2").arg(path, why));
        return false;
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return refuse(info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a plain file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.read(kLargestDocument + 1);
    if (bytes.size() > kLargestDocument)
        return refuse(QStringLiteral("it is larger than %1 MB").arg(kLargestDocument / (1024 * 1024)));
    setSearchPaths({info.absolutePath()});
    setHtml(platform::fromAnsi(bytes));
    return true;
}

} // namespace orvo::frame
