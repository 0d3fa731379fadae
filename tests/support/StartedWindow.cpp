#include "support/StartedWindow.h"

#include "app/MainWindowLifecycle.h"
#include "tamil/KeyBoard.h"

#include <QFile>
#include <QListWidget>
#include <stdexcept>

namespace orvo::testing {

ProgramStateGuard::ProgramStateGuard()
    : saved_(programState()), responder_(frame::setMessageBoxResponder({})),
      optionsResponder_(frame::setOptionsResponder({}))
{
    frame::setMessageBoxResponder(responder_);
    frame::setOptionsResponder(optionsResponder_);
    tamil::resetKeyBoard();
}

ProgramStateGuard::~ProgramStateGuard()
{
    programState() = saved_;
    frame::setMessageBoxResponder(responder_);
    frame::setOptionsResponder(optionsResponder_);
    tamil::resetKeyBoard();
}

void StartedWindow::copyFixture(const QString& databasePath)
{
    QFile::remove(databasePath);
    if (!QFile::copy(QStringLiteral(ORVO_BINARY_DIR "/fixtures/fixture.dll"), databasePath))
        throw std::runtime_error("the fixture dictionary is missing; build the target orvo_fixture_dictionary");
}

StartedWindow::StartedWindow()
    : StartedWindow(Setup())
{
}

StartedWindow::StartedWindow(const Setup& setup)
    : home(setup.settings)
{
    if (setup.dictionary)
        setup.dictionary(home.databasePath());
    home.writeHistory(QStringLiteral("EnglishList"), setup.englishHistory);
    home.writeHistory(QStringLiteral("TamilList"), setup.tamilHistory);
    frame::setMessageBoxResponder([this](const frame::MessageRequest& request) {
        requests << request;
        return int(frame::kMsgYes);
    });
    frame::setOptionsResponder([this](frame::FrmOptions&) { ++optionsShown; });
    started = app::startMainWindow(window) == 0;
    window.activateWindow();
}

StartedWindow::~StartedWindow()
{
    if (!window.isUnloaded())
        window.unload();
}

QStringList StartedWindow::listed() const
{
    return listedItems(window.controls().lstMainWords);
}

QStringList StartedWindow::messageTexts() const
{
    QStringList texts;
    for (const frame::MessageRequest& request : requests)
        texts << request.text;
    return texts;
}

} // namespace orvo::testing
