#include "frame/MainWindow.h"

#include "frame/Accessibility.h"
#include "platform/ElidingList.h"
#include "platform/FittingLabel.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace orvo::frame {

using platform::PictureBox;
using platform::PictureButton;

namespace {

// Wherever the window paints a ground of its own it also sets the text colour on it, so a dark desktop
// palette never puts light text on these light grounds (or dark text on its own dark ones).
const QColor kDisplayBackground(231, 255, 255);
const QColor kEntryBackground(255, 255, 255);
const QColor kBoxBackground(230, 251, 254);
const QColor kProgressBackground(0, 90, 200);
const QColor kDarkText(0, 0, 0);
const QColor kLightText(255, 255, 255);

QComboBox* makeSearchBox(const QString& name, double pointSize, const QString& tip, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    markSearchBox(box);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The box must never turn the typed text into a history entry that differs only in case when it
    // completes it or loses the focus: TAM glyphs sit on Latin letters ('c' is nii, 'C' is ci).
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // Nor take its text for a pick from the history when it loses the focus: a search that moves the
    // focus (to Cancel, or to the button clicked) would have its box changed under it.
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    box->setToolTip(tip);
    box->setFont(platform::makeFont(QStringLiteral("Arial"), pointSize));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kBoxBackground);
    palette.setColor(QPalette::Button, kBoxBackground);
    palette.setColor(QPalette::Text, kDarkText);
    palette.setColor(QPalette::ButtonText, kDarkText);
    palette.setColor(QPalette::PlaceholderText, kDarkText);
    box->setPalette(palette);
    box->lineEdit()->setPalette(palette);
    return box;
}

PictureButton* makeButton(const QString& name, const QString& tip, QWidget* parent)
{
    auto* button = new PictureButton(name, parent);
    button->setToolTip(tip);
    return button;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDict"));
    setWindowTitle(QStringLiteral("Orvo e-Dictionary"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/orvo-dictionary.png")));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDisplayBackground);
    palette.setColor(QPalette::WindowText, kDarkText);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(platform::twipsToPixels(8430), platform::twipsToPixels(5745));
    installAccessibleInterfaces();
    createControls();
    // The key-up handlers take the shift state each key had when it went down.
    platform::rememberKeyDowns();
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::onFocusChanged);
}

MainWindow::~MainWindow()
{
    // The controls are destroyed by the QWidget part of the window, once it is no MainWindow any more:
    // none of our handlers may run for them then. Focus moves, the controls' signals and the
    // subsystems' event filters (the window's other children) are cut off first.
    disconnect(qApp, &QApplication::focusChanged, this, &MainWindow::onFocusChanged);
    for (QWidget* child : findChildren<QWidget*>())
        child->blockSignals(true);
    const QObjectList children = this->children();
    for (QObject* child : children) {
        if (!child->isWidgetType())
            delete child;
    }
}

void MainWindow::createControls()
{
    MainControls& c = controls_;
    // The background picture is part of the window, compiled into the program.
    const QPixmap background(QStringLiteral(":/bitmaps/frmDict"));
    auto* splash = new PictureBox(QStringLiteral("SSSplash1"), this);
    splash->setPicture(background);
    c.SSSplash1 = splash;
    platform::setTwipsGeometry(c.SSSplash1, 0, 30, 8460, 5685);

    auto* holder = new PictureBox(QStringLiteral("Picture1"), this);
    holder->setPicture(background);
    c.Picture1 = holder;
    platform::setTwipsGeometry(c.Picture1, 0, 0, 8460, 5685);
    c.Picture1->hide();

    QWidget* surface = c.SSSplash1;
    c.rtfDisplay = new platform::RichTextView(surface);
    c.rtfDisplay->setObjectName(QStringLiteral("rtfDisplay"));
    QPalette entryPalette = c.rtfDisplay->palette();
    entryPalette.setColor(QPalette::Base, kEntryBackground);
    entryPalette.setColor(QPalette::Text, kDarkText);
    c.rtfDisplay->setPalette(entryPalette);

    c.Image2 = new PictureBox(QStringLiteral("Image2"), surface);
    c.Image1 = new PictureBox(QStringLiteral("Image1"), surface);
    c.Image1->setToolTip(QStringLiteral("About Screen"));
    c.Image1->setCursor(Qt::PointingHandCursor);

    c.cboEngSearch = makeSearchBox(QStringLiteral("cboEngSearch"), 11.25,
                                   QStringLiteral("Enter Word to Search"), surface);
    c.cboTamilSearch = makeSearchBox(QStringLiteral("cboTamilSearch"), 12, QStringLiteral("Enter the Word"),
                                     surface);


    c.cmdEnglish = makeButton(QStringLiteral("cmdEnglish"), QStringLiteral("English"), surface);
    c.cmdHelp = makeButton(QStringLiteral("cmdHelp"), QStringLiteral("Help"), surface);
    c.cmdTamil = makeButton(QStringLiteral("cmdTamil"), QStringLiteral("Tamil"), surface);
    c.cmdSearch = makeButton(QStringLiteral("cmdSearch"), QStringLiteral("Search"), surface);
    c.cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("Clear Word List"), surface);
    c.cmdExtended = makeButton(QStringLiteral("cmdExtended"), QStringLiteral("Extended Search"), surface);

    c.Line1 = new QFrame(surface);
    c.Line1->setObjectName(QStringLiteral("Line1"));
    c.Line1->setFrameShape(QFrame::HLine);
    c.Line1->setStyleSheet(QStringLiteral("color: rgb(230, 251, 254); background: rgb(230, 251, 254);"));
    platform::setTwipsGeometry(c.Line1, 6120, 2715, 8310 - 6120, 15);

    c.lblCount = new platform::FittingLabel(surface);
    c.lblCount->setObjectName(QStringLiteral("lblCount"));
    c.lblCount->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    c.lblCount->setFont(platform::makeFont(QStringLiteral("Arial"), 10));

    c.lstMainWords = new platform::ElidingList(surface);
    c.lstMainWords->setObjectName(QStringLiteral("lstMainWords"));
    c.lstMainWords->setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(230, 251, 254); color: rgb(0, 0, 255); }"));
    c.lstMainWords->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 10));
    platform::setTwips(c.lstMainWords, platform::Edge::Height, 1365);

    c.cmdprevious = makeButton(QStringLiteral("cmdprevious"), QStringLiteral("Previous"), surface);
    c.cmdnext = makeButton(QStringLiteral("cmdnext"), QStringLiteral("Next"), surface);
    c.cmdMinimize = makeButton(QStringLiteral("cmdMinimize"), QStringLiteral("Minimize"), surface);
    c.cmdOptions = makeButton(QStringLiteral("cmdOptions"), QStringLiteral("Options"), surface);
    c.cmdClose = makeButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), surface);

    c.Frame1 = new QFrame(surface);
    c.Frame1->setObjectName(QStringLiteral("Frame1"));
    c.Frame1->setFrameShape(QFrame::NoFrame);
    c.Frame1->setAutoFillBackground(true);
    QPalette framePalette = c.Frame1->palette();
    framePalette.setColor(QPalette::Window, kProgressBackground);
    framePalette.setColor(QPalette::WindowText, kLightText);
    c.Frame1->setPalette(framePalette);
    c.Frame1->hide();
    c.prgBarWord = new QProgressBar(c.Frame1);
    c.prgBarWord->setObjectName(QStringLiteral("prgBarWord"));
    c.prgBarWord->setTextVisible(false);
    c.CmdCancel = makeButton(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), c.Frame1);
    c.Label1 = new platform::FittingLabel(c.Frame1);
    c.Label1->setText(QStringLiteral("Loading Words"));
    c.Label1->setObjectName(QStringLiteral("Label1"));
    c.Label1->setStyleSheet(QStringLiteral("color: rgb(230, 251, 254); background: transparent;"));

    c.tmrProgress = new QTimer(this);
    c.tmrProgress->setObjectName(QStringLiteral("tmrProgress"));
    c.tmrProgress->setInterval(1);

    c.CmdOk = makeButton(QStringLiteral("CmdOk"), QString(), surface);
    c.CmdOk->hide();
    c.cmdMenu = new QPushButton(surface);
    c.cmdMenu->setObjectName(QStringLiteral("cmdMenu"));
    c.cmdMenu->setFont(platform::makeFont(QStringLiteral("Wingdings"), 8.25));
    c.cmdMenu->hide();

    // Key-up events of every control pass the window first while key preview is on.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void MainWindow::onFocusChanged(QWidget*, QWidget* now)
{
    if (!now || now->window() != this)
        return;
    const MainControls& c = controls_;
    QWidget* control = now;
    // The editor inside a search box takes the focus for its box.
    if (c.cboEngSearch->isAncestorOf(now))
        control = c.cboEngSearch;
    else if (c.cboTamilSearch->isAncestorOf(now))
        control = c.cboTamilSearch;
    else if (c.rtfDisplay->isAncestorOf(now))
        control = c.rtfDisplay;

    if (control == c.cboEngSearch || control == c.cboTamilSearch || control == c.lstMainWords
        || control == c.rtfDisplay) {
        keyPreview_ = false;
    } else if (control == c.cmdHelp || control == c.cmdprevious || control == c.cmdnext) {
        // these leave key preview as it was
    } else {
        keyPreview_ = true;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && keyPreview_ && watched == QApplication::focusWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        emit previewKeyUp(platform::keyCode(*key), platform::shiftState(*key));
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivate && !unloaded_)
        onActivate();
    QWidget::changeEvent(event);
}

void MainWindow::reactivate()
{
    if (unloaded_)
        return;
    if (isActiveWindow()) {
        if (onActivate)
            onActivate();
    } else {
        activateWindow(); // its activation event runs onActivate
    }
}

void MainWindow::unload()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        unloaded_ = true;
        if (onUnload)
            onUnload();
    }
    event->accept();
}

} // namespace orvo::frame
