#pragma once

#include "platform/PictureButton.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QLabel;

namespace orvo::platform {
class PictureBox;
}

namespace orvo::frame {

// Button sets of the message box: any value but the two- and three-button sets gives the one-button box,
// which the callers ask for as plain (0) or as information (64).
enum : qint16 { kMsgBoxOkOnly = 0, kMsgBoxYesNoCancel = 3, kMsgBoxYesNo = 4, kMsgBoxInformation = 64 };

// Codes returned for the buttons: button 0 answers Yes even when its caption says OK.
enum : qint16 { kMsgYes = 6, kMsgNo = 7, kMsgCancel = 2 };

// Shows the message modally in the bilingual message box and returns the code of the button
// pressed; a box closed without a button returns the code of the last button ever pressed (0 if none),
// and a box that could not be shown returns 0.
qint16 ShowMessage(const QString& text, qint16 buttons, const QString& tooltip);

// What the box would show: for tests and for running without a person.
struct MessageRequest {
    QString text;
    qint16 buttons = kMsgBoxOkOnly;
    QString tooltip;
    qint16 language = 1; // InterfaceLanguage at the time of the call
};

// While a responder is installed ShowMessage shows nothing and the responder answers with the code of
// the button "pressed". A code the box's button set does not have counts as closing the box without
// a button. Returns the previous responder.
using MessageBoxResponder = std::function<int(const MessageRequest& request)>;
MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder);

// A picture button with a caption, drawn over the light button areas of the box's picture.
class CaptionButton : public platform::PictureButton {
    Q_OBJECT
public:
    explicit CaptionButton(const QString& name, QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    // Dark blue by default, for the light button faces.
    void setCaptionColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor captionColour_;
};

// FrmMsgBox: one shared instance, loaded by each box and unloaded by each answer.
class FrmMsgBox : public QDialog {
    Q_OBJECT
public:
    static FrmMsgBox& shared();

    // Sets the label's text, loading the window first when it is not loaded.
    void setMessage(const QString& text);
    // Chooses the button set and the captions of the interface language. Throws when a background
    // picture is missing.
    void setBtnOption(qint16 option);
    // The code stored by the last button press of any box; 0 before the first.
    static qint16 PressedBtn();

    bool isLoaded() const { return loaded_; }
    void load();
    // Hides the window and drops the buttons made for the last box.
    void unload();

    QLabel* lblMsg() const { return lblMsg_; }
    platform::PictureBox* Picture1() const { return Picture1_; }
    platform::PictureBox* SSSplash1() const { return SSSplash1_; }
    // Element 0 always; 1 and 2 while a two- or three-button box is loaded.
    const QList<CaptionButton*>& cmdRespond() const { return cmdRespond_; }
    CaptionButton* cancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FrmMsgBox();
    void showBackground(const QString& resource);
    CaptionButton* addButton(const QString& caption, double left, const QString& tip);
    void press(CaptionButton* button);
    void centreOverMainWindow();

    platform::PictureBox* Picture1_ = nullptr;
    platform::PictureBox* SSSplash1_ = nullptr;
    QLabel* lblMsg_ = nullptr;
    QList<CaptionButton*> cmdRespond_;
    CaptionButton* cancel_ = nullptr;
    bool loaded_ = false;
};

} // namespace orvo::frame
