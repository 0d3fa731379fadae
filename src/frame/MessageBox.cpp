#include "frame/MessageBox.h"

#include "frame/Accessibility.h"
#include "frame/Layout.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "platform/Fonts.h"
#include "platform/Log.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <exception>

namespace orvo::frame {

using platform::Edge;
using platform::twips;

namespace {

const QColor kMessageColour(231, 255, 255);
const QColor kCaptionColour(0, 55, 150);

qint16& pressedStore()
{
    return programState().PressedButton;
}

MessageBoxResponder& installedResponder()
{
    static MessageBoxResponder responder;
    return responder;
}

// Errors of the box are never shown; the pointer goes back to the default arrow.
void clearBusyPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QString tamOk() { return tamilText(Text::ButtonOk); }
QString tamNo() { return tamilText(Text::ButtonNo); }
QString tamNoOfThree() { return tamilText(Text::ButtonNoOfThree); }
QString tamCancel() { return tamilText(Text::ButtonCancel); }

const std::vector<LayoutRow>& loadLayout()
{
    static const std::vector<LayoutRow> rows = {
        {"cmdRespond(0)", 1.164382, 8.909992, 1.595187, 5.223237},
        {"lblMsg", 23.23944, 1.090549, 3.56135, 2.946429},
    };
    return rows;
}

const std::vector<LayoutRow>& oneButtonLayout()
{
    static const std::vector<LayoutRow> rows = {
        {"cmdRespond(0)", 2.264382, 8.909992, 1.595187, 5.223237},
    };
    return rows;
}

QWidget* mainDisplay()
{
    QWidget* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("frmDict"))
            continue;
        if (!found || (top->isVisible() && !found->isVisible()))
            found = top;
    }
    return found ? found->findChild<QWidget*>(QStringLiteral("rtfDisplay")) : nullptr;
}

bool hasCode(qint16 buttons, int code)
{
    if (code == kMsgYes)
        return true;
    if (code == kMsgNo)
        return buttons == kMsgBoxYesNo || buttons == kMsgBoxYesNoCancel;
    return code == kMsgCancel && buttons == kMsgBoxYesNoCancel;
}

} // namespace

CaptionButton::CaptionButton(const QString& name, QWidget* parent)
    : PictureButton(name, parent), captionColour_(kCaptionColour)
{
}

void CaptionButton::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void CaptionButton::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void CaptionButton::paintEvent(QPaintEvent* event)
{
    PictureButton::paintEvent(event);
    QPainter painter(this);
    painter.setPen(captionColour_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

FrmMsgBox& FrmMsgBox::shared()
{
    static QPointer<FrmMsgBox> box;
    if (!box)
        box = new FrmMsgBox;
    return *box;
}

qint16 FrmMsgBox::PressedBtn()
{
    return pressedStore();
}

FrmMsgBox::FrmMsgBox()
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmMsgBox"));
    installAccessibleInterfaces();

    Picture1_ = new platform::PictureBox(QStringLiteral("Picture1"), this);
    Picture1_->hide();

    // The picture is shown unscaled: its button areas are drawn in the holder's coordinates.
    SSSplash1_ = new platform::PictureBox(QStringLiteral("SSSplash1"), this);
    SSSplash1_->setScaledContents(false);
    SSSplash1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SSSplash1_->setAutoFillBackground(true);

    lblMsg_ = new QLabel(SSSplash1_);
    lblMsg_->setObjectName(QStringLiteral("lblMsg"));
    lblMsg_->setWordWrap(true);
    lblMsg_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = lblMsg_->palette();
    palette.setColor(QPalette::WindowText, kMessageColour);
    lblMsg_->setPalette(palette);

    auto* first = new CaptionButton(QStringLiteral("cmdRespond(0)"), SSSplash1_);
    connect(first, &CaptionButton::clicked, this, [this, first] { press(first); });
    cmdRespond_ = {first};
}

void FrmMsgBox::showBackground(const QString& resource)
{
    const QPixmap picture = platform::loadResourceBitmap(resource);
    Picture1_->setPicture(picture);
    // The holder sizes itself to its picture and a 2-pixel frame on every side.
    platform::setTwips(Picture1_, Edge::Width, float((picture.width() + 4) * platform::kTwipsPerPixel));
    platform::setTwips(Picture1_, Edge::Height, float((picture.height() + 4) * platform::kTwipsPerPixel));
    SSSplash1_->setPicture(picture);
    QPalette palette = SSSplash1_->palette();
    palette.setColor(QPalette::Window, picture.toImage().pixelColor(0, 0));
    SSSplash1_->setPalette(palette);
}

void FrmMsgBox::load()
{
    loaded_ = true;
    // Button 0 starts every box as it was made: the buttons copied from it take these.
    CaptionButton* first = cmdRespond_.first();
    first->setCaption(tamOk());
    first->setFont(platform::makeFont(QLatin1String(platform::kTamFamily), 11.25));
    first->setToolTip(QStringLiteral("Ok"));
    first->setDefault(false);
    first->hide();
    cancel_ = nullptr;
    try {
        showBackground(QStringLiteral("ORVENGOK"));
        const float pw = twips(Picture1_, Edge::Width);
        const float ph = twips(Picture1_, Edge::Height);
        platform::setTwips(this, Edge::Height, ph);
        platform::setTwips(this, Edge::Width, pw);
        platform::setTwipsGeometry(SSSplash1_, 0, 0, pw, ph);
        applyLayout(this, "Picture1", loadLayout());
        const bool english = !programState().tamilInterface();
        lblMsg_->setFont(english ? platform::makeFont(QStringLiteral("Times New Roman"), 10, true)
                                 : platform::makeFont(QLatin1String(platform::kTamFamily), 11, true));
    } catch (const std::exception& error) {
        platform::logSwallowed("message box load", error);
        clearBusyPointer();
    }
}

void FrmMsgBox::unload()
{
    hide();
    while (cmdRespond_.size() > 1)
        delete cmdRespond_.takeLast();
    cmdRespond_.first()->hide();
    cancel_ = nullptr;
    loaded_ = false;
}

void FrmMsgBox::setMessage(const QString& text)
{
    if (!loaded_)
        load();
    lblMsg_->setText(text);
}

CaptionButton* FrmMsgBox::addButton(const QString& caption, double left, const QString& tip)
{
    const CaptionButton* first = cmdRespond_.first();
    auto* button = new CaptionButton(QStringLiteral("cmdRespond(%1)").arg(cmdRespond_.size()), SSSplash1_);
    button->setFont(first->font());
    platform::setTwipsGeometry(button, twips(first, Edge::Left), twips(first, Edge::Top),
                               twips(first, Edge::Width), twips(first, Edge::Height));
    button->setCaption(caption);
    platform::setTwips(button, Edge::Left, float(left));
    button->setToolTip(tip);
    button->show();
    connect(button, &CaptionButton::clicked, this, [this, button] { press(button); });
    cmdRespond_.append(button);
    return button;
}

void FrmMsgBox::setBtnOption(qint16 option)
{
    CaptionButton* first = cmdRespond_.first();
    const double width = twips(first, Edge::Width);
    if (option == kMsgBoxYesNo) {
        // The pair stands centred under the text, over the two light areas of its picture; left where
        // the load put it, button 0 would sit at the oval's right end and button 1 outside the window.
        const double pw = twips(Picture1_, Edge::Width);
        platform::setTwips(first, Edge::Left, float((pw - 2.33 * width) / 2));
        addButton(tamNo(), twips(first, Edge::Left) + 1.33 * width, QStringLiteral("Cancel"));
        showBackground(QStringLiteral("ORVENGYES"));
        first->setDefault(true);
        first->show();
    } else if (option == kMsgBoxYesNoCancel) {
        platform::setTwips(first, Edge::Left, float(std::lrint(width) / 7));
        CaptionButton* no = addButton(tamNoOfThree(), twips(first, Edge::Left) + 1.05 * width,
                                      QStringLiteral("No"));
        cancel_ = addButton(tamCancel(), twips(no, Edge::Left) + 1.05 * width, QStringLiteral("Cancel"));
        first->setDefault(true);
    } else {
        showBackground(QStringLiteral("ORVENGOK"));
        applyLayout(this, "Picture1", oneButtonLayout());
        first->show();
    }
    if (!programState().tamilInterface()) {
        first->setFont(platform::makeFont(QStringLiteral("Arial"), 8));
        first->setCaption(englishText(Text::ButtonOk));
        if (option == kMsgBoxYesNo) {
            cmdRespond_[1]->setFont(platform::makeFont(QStringLiteral("Arial"), 8));
            cmdRespond_[1]->setCaption(englishText(Text::ButtonNo));
        }
    } else {
        first->setFont(platform::makeFont(QLatin1String(platform::kTamFamily), 11));
        first->setCaption(tamOk());
    }
}

void FrmMsgBox::centreOverMainWindow()
{
    const QWidget* display = mainDisplay();
    if (!display)
        return;
    const QWidget* main = display->window();
    const double left = (double(twips(display, Edge::Width)) - twips(this, Edge::Width)) / 2
                      + twips(main, Edge::Left);
    const double top = (double(twips(display, Edge::Height)) - twips(this, Edge::Height)) / 2
                     + twips(main, Edge::Top);
    platform::setTwips(this, Edge::Left, float(std::fabs(left)));
    platform::setTwips(this, Edge::Top, float(std::fabs(top)));
}

void FrmMsgBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a main window the box stays where the platform puts it.
    centreOverMainWindow();
    CaptionButton* first = cmdRespond_.first();
    first->show();
    first->setFocus();
}

void FrmMsgBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Without a cancel button Esc does nothing: only the buttons close the box.
        if (cancel_)
            cancel_->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        for (CaptionButton* button : cmdRespond_) {
            if (button->isDefault() && button->isVisible()) {
                button->click();
                return;
            }
        }
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void FrmMsgBox::press(CaptionButton* button)
{
    static const qint16 codes[] = {kMsgYes, kMsgNo, kMsgCancel};
    const qsizetype index = cmdRespond_.indexOf(button);
    if (index < 0)
        return;
    pressedStore() = codes[index];
    // The buttons made for this box are dropped once exec() has returned, outside their own click.
    accept();
}

qint16 ShowMessage(const QString& text, qint16 buttons, const QString& tooltip)
{
    if (const MessageBoxResponder& responder = installedResponder()) {
        const int code = responder({text, buttons, tooltip, programState().InterfaceLanguage});
        if (hasCode(buttons, code))
            pressedStore() = qint16(code);
        return pressedStore();
    }
    FrmMsgBox& box = FrmMsgBox::shared();
    try {
        box.setMessage(text);
        box.setBtnOption(buttons);
        box.lblMsg()->setToolTip(tooltip);
    } catch (const std::exception& error) {
        platform::logSwallowed("message box", error);
        clearBusyPointer();
        // Unloaded, so that the next box starts from a fresh load.
        box.unload();
        return 0;
    }
    box.exec();
    box.unload();
    return FrmMsgBox::PressedBtn();
}

MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder)
{
    return std::exchange(installedResponder(), std::move(responder));
}

} // namespace orvo::frame
