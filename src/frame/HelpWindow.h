#pragma once

#include <QTextBrowser>

namespace orvo::frame {

// The help viewer: shows the help document (HTML) in a window of its own.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The largest document shown: far above any help document, and a bound on what a wrong path costs.
    static constexpr qint64 kLargestDocument = 16 * 1024 * 1024;

    // False, with a message in the window, when the document cannot be read: no plain file (a folder,
    // a device, a pipe), unreadable, or larger than kLargestDocument.
    bool openDocument(const QString& path);
};

} // namespace orvo::frame
