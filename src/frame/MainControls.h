#pragma once

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace orvo::platform {
class PictureBox;
class PictureButton;
class RichTextView;
} // namespace orvo::platform

namespace orvo::frame {

// The main window's controls, by the names the handlers use. The window creates and owns them.
struct MainControls {
    QWidget* SSSplash1 = nullptr;   // the window's background picture, parent of the controls below
    QWidget* Picture1 = nullptr;    // hidden holder of that picture: the reference size of the layout
    platform::RichTextView* rtfDisplay = nullptr; // the entry display
    platform::PictureBox* Image2 = nullptr; // the about picture, shown in the display's place at start
    platform::PictureBox* Image1 = nullptr; // the logo (sound mark when pronunciations are installed);
                                            // a click shows the about picture
    QComboBox* cboEngSearch = nullptr;      // the English search box and its history
    QComboBox* cboTamilSearch = nullptr;    // the Tamil search box (TAM glyphs) and its history
    platform::PictureButton* cmdEnglish = nullptr; // search-language buttons: the one in use is disabled
    platform::PictureButton* cmdHelp = nullptr;    // Help (F1)
    platform::PictureButton* cmdTamil = nullptr;
    platform::PictureButton* cmdSearch = nullptr;   // Search (Alt+S)
    platform::PictureButton* cmdClear = nullptr;    // Clear Word List (Alt+C)
    platform::PictureButton* cmdExtended = nullptr; // Extended Search (Alt+E)
    QFrame* Line1 = nullptr;           // a rule above the result list (drawn only)
    QLabel* lblCount = nullptr;        // the count caption: "n Matches Returned" or its Tamil twin
    QListWidget* lstMainWords = nullptr; // the result list; WindowState::ResultKeys runs parallel to it
    platform::PictureButton* cmdprevious = nullptr; // Previous and Next headword
    platform::PictureButton* cmdnext = nullptr;
    platform::PictureButton* cmdMinimize = nullptr; // Minimize (Alt+N)
    platform::PictureButton* cmdOptions = nullptr;  // Options (Alt+O)
    platform::PictureButton* cmdClose = nullptr;    // Close (Alt+X)
    QFrame* Frame1 = nullptr;          // the extended search's progress frame, holding the three below
    QProgressBar* prgBarWord = nullptr; // its bar
    platform::PictureButton* CmdCancel = nullptr; // its Cancel button (Escape too)
    QLabel* Label1 = nullptr;          // its label: "Loading Words" and the row reached
    QTimer* tmrProgress = nullptr;     // moves the bar once a second while a search runs
    platform::PictureButton* CmdOk = nullptr; // hidden; no handler uses it
    QPushButton* cmdMenu = nullptr;    // hidden menu button, placed by the layout
};

} // namespace orvo::frame
