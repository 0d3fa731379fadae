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
    QWidget* SSSplash1 = nullptr;
    QWidget* Picture1 = nullptr;
    platform::RichTextView* rtfDisplay = nullptr;
    platform::PictureBox* Image2 = nullptr;
    platform::PictureBox* Image1 = nullptr;
    QComboBox* cboEngSearch = nullptr;
    QComboBox* cboTamilSearch = nullptr;
    platform::PictureButton* cmdEnglish = nullptr;
    platform::PictureButton* cmdHelp = nullptr;
    platform::PictureButton* cmdTamil = nullptr;
    platform::PictureButton* cmdSearch = nullptr;
    platform::PictureButton* cmdClear = nullptr;
    platform::PictureButton* cmdExtended = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblCount = nullptr;
    QListWidget* lstMainWords = nullptr;
    platform::PictureButton* cmdprevious = nullptr;
    platform::PictureButton* cmdnext = nullptr;
    platform::PictureButton* cmdMinimize = nullptr;
    platform::PictureButton* cmdOptions = nullptr;
    platform::PictureButton* cmdClose = nullptr;
    QFrame* Frame1 = nullptr;
    QProgressBar* prgBarWord = nullptr;
    platform::PictureButton* CmdCancel = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* tmrProgress = nullptr;
    platform::PictureButton* CmdOk = nullptr;
    QPushButton* cmdMenu = nullptr;
};

} // namespace orvo::frame
