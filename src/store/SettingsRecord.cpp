#include "store/SettingsRecord.h"

namespace orvo::store {

namespace {

const QString kOptionsQuery = QStringLiteral("select * from Options");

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

Settings readSettings(const Database& db)
{
    Recordset row = db.openRecordset(kOptionsQuery, {}, dbOpenDynaset);
    return settingsFromLetters({row.field(QStringLiteral("Language")).toString(),
                                row.field(QStringLiteral("Sound")).toString(),
                                row.field(QStringLiteral("Search")).toString()});
}

void writeSettings(const Database& db, const Settings& settings)
{
    const SettingLetters letters = lettersOf(settings);
    Recordset row = db.openRecordset(kOptionsQuery, {}, dbOpenDynaset);
    row.edit();
    row.setField(QStringLiteral("Language"), letters.language);
    row.setField(QStringLiteral("Sound"), letters.sound);
    row.setField(QStringLiteral("Search"), letters.search);
    row.update();
}

} // namespace orvo::store
