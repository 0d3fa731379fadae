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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setPlainText(QStringLiteral("The help document %1 cannot be opened: %2").arg(path, file.errorString()));
        return false;
    }
    setSearchPaths({QFileInfo(path).absolutePath()});
    setHtml(platform::fromAnsi(file.readAll()));
    return true;
}

} // namespace orvo::frame
