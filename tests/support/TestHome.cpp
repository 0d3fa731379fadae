#include "support/TestHome.h"

#include "platform/InstallHome.h"
#include "platform/PlainMessageBox.h"
#include "platform/Settings.h"
#include "store/DictionaryWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <stdexcept>

namespace orvo::testing {

namespace {

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    if (!source.exists())
        throw std::runtime_error("missing build output " + from.toStdString());
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files))
        QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
}

} // namespace

TestHome::TestHome()
    : TestHome(Options())
{
}

TestHome::TestHome(const Options& options)
    : TestHome(options, QStringLiteral("orvo-home"))
{
}

TestHome::TestHome(const Options& options, const QString& folderName)
    : dir_(folderName)
{
    const QString built = QStringLiteral(ORVO_BINARY_DIR "/home");
    copyFolder(built + QStringLiteral("/Pictures"), dir_.filePath(QStringLiteral("Pictures")));
    copyFolder(built + QStringLiteral("/windows/Fonts"), dir_.filePath(QStringLiteral("windows/Fonts")));
    QDir().mkpath(dir_.filePath(QStringLiteral("system")));

    store::DictionaryWriter writer(databasePath(), platform::databasePassword());
    writer.addWord(QStringLiteral("bank1"), QStringLiteral("<HEB>bank<E> sloping land"), 1);
    writer.addWord(QStringLiteral("bank2"), QStringLiteral("<HEB>bank<E> a financial institution"), 2);
    writer.setOptions(options.language, options.sound, options.search);
    writer.finish();

    writeHistory(QStringLiteral("EnglishList"), QByteArray());
    writeHistory(QStringLiteral("TamilList"), QByteArray());
    platform::InstallHome::setCurrent(platform::InstallHome(dir_.path()));
}

TestHome::~TestHome()
{
    platform::InstallHome::setCurrent(platform::InstallHome(QStringLiteral(ORVO_BINARY_DIR "/home")));
}

QString TestHome::databasePath() const
{
    return dir_.filePath(QStringLiteral("system/Win2sys.dll"));
}

void TestHome::writeHistory(const QString& name, const QByteArray& bytes) const
{
    dir_.write(name, bytes);
}

QByteArray TestHome::readFile(const QString& name) const
{
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void TestHome::remove(const QString& name) const
{
    QFile::remove(dir_.filePath(name));
}

UserDataHome::UserDataHome()
    : saved_(qgetenv("XDG_DATA_HOME")), wasSet_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
}

UserDataHome::~UserDataHome()
{
    if (wasSet_)
        qputenv("XDG_DATA_HOME", saved_);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString UserDataHome::programFolder() const
{
    return dir_.filePath(QStringLiteral("orvo-dictionary"));
}

QByteArray UserDataHome::readFile(const QString& name) const
{
    QFile file(programFolder() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QStringList listedItems(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

PlainMessageRecorder::PlainMessageRecorder()
{
    platform::setPlainMessageHandler([this](const QString& text) { messages << text; });
}

PlainMessageRecorder::~PlainMessageRecorder()
{
    platform::setPlainMessageHandler({});
}

} // namespace orvo::testing
