#pragma once

#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/OptionsDialog.h"
#include "frame/ProgramState.h"
#include "support/TestHome.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace orvo::testing {

// What the program keeps outside its windows: the program state (settings, open dictionary, flags,
// the message box's last answer), the keyboard's memory and the message-box and options responders.
// Saved when made, put back when it goes, so no test leaks into the next.
class ProgramStateGuard {
public:
    ProgramStateGuard();
    ~ProgramStateGuard();
    ProgramStateGuard(const ProgramStateGuard&) = delete;
    ProgramStateGuard& operator=(const ProgramStateGuard&) = delete;

private:
    ProgramState saved_;
    frame::MessageBoxResponder responder_;
    frame::OptionsResponder optionsResponder_;
};

// The real main window, started the way the program starts it (wiring, load, show, activation) over a
// dictionary in a temporary home. Every message box is answered with its first button and recorded,
// plain messages too; the options dialog is counted and cancelled unless a test answers it; the program
// state and statics are restored when it goes out of scope.
class StartedWindow {
public:
    // Writes the dictionary file at the given path before the window starts.
    using Install = std::function<void(const QString& databasePath)>;
    static void copyFixture(const QString& databasePath);

    struct Setup {
        Install dictionary = copyFixture;
        TestHome::Options settings; // the settings of the home's own small dictionary
        QByteArray englishHistory;
        QByteArray tamilHistory;
    };

    StartedWindow();
    explicit StartedWindow(const Setup& setup);
    ~StartedWindow();

    frame::MainControls& c() { return window.controls(); }
    QStringList listed() const;
    QStringList messageTexts() const; // the texts of the requests

    PlainMessageRecorder plain; // made before the home: the home's removal must show nothing
    ProgramStateGuard guard;
    TestHome home;
    frame::MainWindow window;
    QList<frame::MessageRequest> requests; // every message box, in order
    int optionsShown = 0;                  // openings of the options dialog
    bool started = false;
};

} // namespace orvo::testing
