#include "app/MainWindowLifecycle.h"

#include "app/Wiring.h"
#include "display/SoundCheck.h"
#include "frame/Failures.h"
#include "frame/Layout.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "language/InterfaceSwitch.h"
#include "lookup/History.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/InstallHome.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "platform/PlainMessageBox.h"
#include "platform/RichTextView.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "platform/UserFiles.h"
#include "store/SettingsRecord.h"
#include "tamilbox/KeyboardWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace orvo::app {

using store::Database;
using store::StoreError;

using platform::InstallHome;
using platform::RuntimeError;

namespace {

QString programFile(const char* tail)
{
    return platform::resolvePath(InstallHome::current().programFolder(), QLatin1String(tail));
}

QPixmap programPicture(const char* tail)
{
    return platform::loadPictureFile(InstallHome::current().programFolder(), QLatin1String(tail));
}

// The histories of a home the user owns are in its program folder and must be there. Those of a shared
// home are the user's own: their copy once it exists, else the home's as it was installed (a read-only
// checkout may hold some), else none yet.
void fillFromHistory(QComboBox* box, const char* fileName)
{
    QString path = programFile(fileName);
    if (platform::homeIsShared()) {
        // Made on the first start, so that the histories can be written when the window closes.
        const QString own = platform::writableFilePath(QLatin1String(fileName));
        if (QFileInfo::exists(own))
            path = own;
        else if (!QFileInfo::exists(path))
            return;
    }
    box->addItems(lookup::readHistoryFile(path));
    // The history fills the box's list only: its edit field starts empty, so the first word typed is
    // not glued onto the last one searched.
    box->setCurrentIndex(-1);
    box->clearEditText();
}

// The dictionary is written only through its settings row. A command-line session, a shared home and a
// file or folder the user cannot write open it read-only; the settings then stay with the user.
bool opensReadOnly(const QString& path)
{
    if (programState().CommandLineSession || platform::homeIsShared())
        return true;
    const QFileInfo file(path);
    return file.exists() && (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable());
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void runLoadSteps(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    ProgramState& program = programState();

    frame::applyLayout(&window, "Picture1", frame::mainWindowLayout());
    frame::giveCaptionsRoom(&window);
    program.SearchInProgress = false;
    state.SearchCancelled = false;

    const InstallHome& home = InstallHome::current();
    // Without its home nothing can work, and every file would be reported missing one by one.
    if (!QFileInfo(home.programFolder()).isDir()) {
        throw RuntimeError(platform::kPathNotFound,
                           QStringLiteral("The dictionary's home folder %1 does not exist.").arg(home.programFolder()));
    }
    const QString fonts = home.windowsDirectory() + QStringLiteral("/Fonts");
    platform::registerFontFile(platform::resolvePath(fonts, QStringLiteral("\\ZD3.ttf")));
    platform::registerFontFile(platform::resolvePath(fonts, QStringLiteral("\\symbol.ttf")));
    platform::installFontSubstitutes();

    const QString dictionary = platform::resolvePath(home.systemDirectory(), QStringLiteral("\\Win2sys.dll"));
    program.DictionaryDb = Database::open(dictionary, false, opensReadOnly(dictionary), platform::databaseConnectString());

    program.setSettings(store::readSettings(program.DictionaryDb));

    if (program.tamilInterface()) {
        language::SetTamilInterface(window);
        c.Image2->setPicture(programPicture("\\Pictures\\abouttam.bmp"));
    } else {
        language::SetEnglishInterface(window);
        c.Image2->setPicture(programPicture("\\Pictures\\about.bmp"));
    }

    // The help button's face belongs to the window in either language.
    c.cmdHelp->setPicture(programPicture("\\Pictures\\help.bmp"));

    display::SoundImage(window);

    if (!program.CommandLineSession) {
        fillFromHistory(c.cboEngSearch, "\\EnglishList");
        state.EnglishHistoryRead = true;
        fillFromHistory(c.cboTamilSearch, "\\TamilList");
        state.TamilHistoryRead = true;
    }

    state.SearchLanguage = kEnglishBox;

    c.tmrProgress->stop();
    c.tmrProgress->setInterval(1000);
    c.prgBarWord->setRange(0, 100);
    c.prgBarWord->setValue(0);
    c.prgBarWord->hide();

    c.cmdSearch->setEnabled(true);
    c.lstMainWords->clear();
    c.lblCount->setText(QString());
    c.cboTamilSearch->hide();

    c.cmdEnglish->setEnabled(false);
    c.cmdEnglish->setDisabledPicture(programPicture(program.InterfaceLanguage == kEnglish
                                                        ? "\\Pictures\\e inactive.bmp"
                                                        : "\\Pictures\\e inactivet.bmp"));
    c.cmdTamil->setEnabled(true);
    c.cmdEnglish->setEnabled(false);

    c.cboTamilSearch->hide();
    c.cboEngSearch->show();
    c.lstMainWords->clear();

    c.Image2->show();
    c.Image2->raise();
    platform::setTwips(c.Image2, platform::Edge::Width, platform::twips(c.Image2, platform::Edge::Width) - 30);

    c.rtfDisplay->hide();
}

void reportLoadFailure(int number, const QString& description, bool databaseMissing)
{
    if (databaseMissing) {
        platform::showPlainMessage(frame::englishText(frame::Text::FilesCorrupted));
    } else if (number == platform::kFileNotFound) {
        platform::showPlainMessage(frame::englishText(frame::Text::FilesMissing));
    } else {
        platform::showPlainMessage(description);
        platform::showPlainMessage(QString::number(number));
    }
}

} // namespace

bool loadMainWindow(frame::MainWindow& window)
{
    try {
        runLoadSteps(window);
        return true;
    } catch (const StoreError& error) {
        reportLoadFailure(error.number(), error.description(), error.number() == StoreError::FileNotFound);
    } catch (const RuntimeError& error) {
        reportLoadFailure(error.number(), error.description(), false);
    } catch (const std::exception& error) {
        reportLoadFailure(0, QString::fromLocal8Bit(error.what()), false);
    }
    programState().exitCode = 1;
    window.unload();
    return false;
}

void activateMainWindow(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    const bool tamil = programState().tamilInterface();
    try {
        if (tamil) {
            language::SetTamilInterface(window);
            c.cmdEnglish->setPicture(programPicture("\\Pictures\\e activet.bmp"));
            c.cmdTamil->setPicture(programPicture("\\Pictures\\t inactivet.bmp"));
            c.Image2->setPicture(programPicture("\\Pictures\\abouttam.bmp"));
        } else {
            language::SetEnglishInterface(window);
            c.cmdEnglish->setPicture(programPicture("\\Pictures\\e active.bmp"));
            c.cmdTamil->setPicture(programPicture("\\Pictures\\t inactive.bmp"));
            c.Image2->setPicture(programPicture("\\Pictures\\about.bmp"));
        }
    } catch (const RuntimeError& error) {
        frame::reportPictureFailure(window, error.number(), error.description());
    }
}

void unloadMainWindow(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    const auto saveHistory = [](const QComboBox* box, const char* fileName, bool wasRead) {
        if (programState().CommandLineSession)
            return;
        const QString path = platform::writableFilePath(QLatin1String(fileName));
        // A history that was never read is written only where none exists, so nothing is lost.
        if (wasRead || !QFileInfo::exists(path))
            lookup::writeHistoryFile(path, itemsOf(box));
    };
    tamilbox::unloadKeyboardWindow(window);
    try {
        saveHistory(c.cboEngSearch, "\\EnglishList", state.EnglishHistoryRead);
        saveHistory(c.cboTamilSearch, "\\TamilList", state.TamilHistoryRead);
    } catch (const RuntimeError& error) {
        platform::showPlainMessage(error.description());
        programState().exitCode = 1;
    }
    state.ResultRecordset.close();
    programState().DictionaryDb = Database();
}

int startMainWindow(frame::MainWindow& window, Session session)
{
    programState().CommandLineSession = session == Session::CommandLine;
    wireMainWindow(window);
    if (!loadMainWindow(window))
        return programState().exitCode;
    window.onActivate = [&window] { activateMainWindow(window); };
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    activateMainWindow(window);
    return 0;
}

} // namespace orvo::app
