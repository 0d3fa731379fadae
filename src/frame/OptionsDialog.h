#pragma once

#include "store/Recordset.h"

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QRadioButton;

namespace orvo::frame {

class CaptionButton;
class MainWindow;

// frmOptions: the interface language and the word-search mode; the sound setting is carried along
// unseen. It reads the dictionary's Options row when it loads and writes it on OK. It exists only while
// it is shown: loaded by each opening, unloaded by OK or Cancel (or Escape).
class FrmOptions : public QDialog {
    Q_OBJECT
public:
    // The dialog stands over the main window's entry display; the main window is not its owner.
    explicit FrmOptions(MainWindow& placeOver);
    ~FrmOptions() override;

    // Reads the row into the option buttons and sets the captions by the stored language. Every step
    // goes on after a failing one: a row that cannot be read shows Tamil, sound off and Whole.
    void load();
    // The placement over the main window's display and the button pictures of the interface language;
    // run whenever the dialog becomes active.
    void activate();
    // Writes the choice into the row and the settings values and closes. A row that cannot be edited
    // (no row, a dictionary opened read-only) leaves everything as it was and the dialog open; a row
    // that cannot be saved keeps the choice for this run and says so once.
    void ok();
    // Closes; nothing is written.
    void cancel();

    bool isLoaded() const { return loaded_; }

    // The controls by the names the handlers use; the sound label and frame are hidden.
    QWidget* SSSplash1 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* lblLanguage = nullptr;
    QFrame* fraOption = nullptr;
    QRadioButton* ssoptTamil = nullptr;
    QRadioButton* ssoptEnglish = nullptr;
    QLabel* lblWordSearch = nullptr;
    QFrame* Frame2 = nullptr;
    QRadioButton* ssoptPartial = nullptr; // the Whole option: it stores "P"
    QRadioButton* ssoptFull = nullptr;    // the Partial option: it stores "F"
    CaptionButton* CmdOk = nullptr;
    CaptionButton* CmdCancel = nullptr;
    QLabel* lblSound = nullptr;
    QFrame* Frame1 = nullptr;
    QRadioButton* ssoptOn = nullptr;
    QRadioButton* ssoptOff = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void createControls();
    void setCaptions(bool tamil);
    void unload();

    MainWindow& main_;
    store::Recordset record_; // the Options row, held from load to unload
    bool loaded_ = false;
};

// The Options command: loads the dialog and shows it modally; returns when it has closed.
void showOptions(MainWindow& window);

// While a responder is installed the Options command shows the loaded dialog without a modal loop and
// hands it to the responder, which works its controls as a person would; a dialog the responder leaves
// open is cancelled. For tests and for running without a person. Returns the previous responder.
using OptionsResponder = std::function<void(FrmOptions& dialog)>;
OptionsResponder setOptionsResponder(OptionsResponder responder);

} // namespace orvo::frame
