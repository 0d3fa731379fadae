#include "store/SettingsRecord.h"

#include "platform/UserFiles.h"

#include <QFile>
#include <QSaveFile>

namespace orvo::store {

namespace {

const QString kOptionsQuery = QStringLiteral("select * from Options");

// One "Key=Letter" line a field; unknown lines are left alone when read, and a file of any size is read
// only as far as its first few hundred bytes (a settings file is three short lines).
void overlayUserFile(SettingLetters& letters)
{
    QFile file(userSettingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QString value = QString::fromLatin1(line.mid(eq + 1).trimmed());
        if (key == "Language")
            letters.language = value;
        else if (key == "Sound")
            letters.sound = value;
        else if (key == "Search")
            letters.search = value;
    }
}

void writeUserFile(const SettingLetters& letters)
{
    const QByteArray bytes = "Language=" + letters.language.toLatin1() + "\nSound=" + letters.sound.toLatin1()
        + "\nSearch=" + letters.search.toLatin1() + '\n';
    QSaveFile file(platform::writableFilePath(QStringLiteral("\\settings")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw StoreError(StoreError::ReadOnly, QStringLiteral("Cannot save the settings to %1: %2")
                                                   .arg(file.fileName(), file.errorString()));
    }
}

} // namespace

Settings settingsFromLetters(const SettingLetters& letters)
{
    Settings settings;
    settings.SearchMode = letters.search == QLatin1String("P") ? kWholeWord : kPartial;
    settings.SoundSetting = letters.sound == QLatin1String("O") ? kSoundOff : kSoundOn;
    settings.InterfaceLanguage = letters.language == QLatin1String("T") ? kTamil : kEnglish;
    return settings;
}

SettingLetters lettersOf(const Settings& settings)
{
    return {settings.tamilInterface() ? QStringLiteral("T") : QStringLiteral("E"),
            settings.SoundSetting == kSoundOff ? QStringLiteral("O") : QStringLiteral("N"),
            settings.SearchMode == kWholeWord ? QStringLiteral("P") : QStringLiteral("F")};
}

QString userSettingsPath()
{
    return platform::resolvePath(platform::writableFolder(), QStringLiteral("\\settings"));
}

SettingLetters readSettingLetters(const Database& db)
{
    Recordset row = db.openRecordset(kOptionsQuery, {}, dbOpenDynaset);
    SettingLetters letters{row.field(QStringLiteral("Language")).toString(),
                           row.field(QStringLiteral("Sound")).toString(),
                           row.field(QStringLiteral("Search")).toString()};
    if (db.isReadOnly())
        overlayUserFile(letters);
    return letters;
}

Settings readSettings(const Database& db)
{
    return settingsFromLetters(readSettingLetters(db));
}

void writeSettings(const Database& db, const Settings& settings)
{
    const SettingLetters letters = lettersOf(settings);
    if (db.isReadOnly())
        return writeUserFile(letters);
    Recordset row = db.openRecordset(kOptionsQuery, {}, dbOpenDynaset);
    row.edit();
    row.setField(QStringLiteral("Language"), letters.language);
    row.setField(QStringLiteral("Sound"), letters.sound);
    row.setField(QStringLiteral("Search"), letters.search);
    row.update();
}

} // namespace orvo::store
