#pragma once

#include <QTextBrowser>

namespace orvo::frame {

// The help viewer: shows the help document (HTML) in a window of its own.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // False, with a message in the window, when the document cannot be read.
    bool openDocument(const QString& path);
};

} // namespace orvo::frame
