#include "app/EntryExport.h"

#include <QJsonArray>

namespace orvo::app {

namespace {

QString tsvField(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\t', QStringLiteral("\\t"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    return text;
}

} // namespace

QJsonObject entryFieldsJson(const display::EntryFields& fields)
{
    QJsonArray senses;
    for (const display::SenseFields& sense : fields.senses) {
        senses.append(QJsonObject{{QStringLiteral("definition"), sense.definition},
                                  {QStringLiteral("examples"), QJsonArray::fromStringList(sense.examples)},
                                  {QStringLiteral("synonyms"), QJsonArray::fromStringList(sense.synonyms)}});
    }
    return QJsonObject{
        {QStringLiteral("headword"), fields.headword},
        {QStringLiteral("homonym"), fields.homonym > 0 ? QJsonValue(fields.homonym) : QJsonValue()},
        {QStringLiteral("pos"), fields.partOfSpeech},
        {QStringLiteral("tamil"), QJsonArray::fromStringList(fields.tamil)},
        {QStringLiteral("senses"), senses},
    };
}

QString tsvHeader()
{
    return QStringLiteral("headword\thomonym\tpos\ttamil\tsenses");
}

QString entryFieldsTsv(const display::EntryFields& fields)
{
    QStringList definitions;
    for (const display::SenseFields& sense : fields.senses)
        definitions << sense.definition;
    return QStringList{tsvField(fields.headword),
                       fields.homonym > 0 ? QString::number(fields.homonym) : QString(),
                       tsvField(fields.partOfSpeech),
                       tsvField(fields.tamil.join(QStringLiteral(", "))),
                       tsvField(definitions.join(QStringLiteral(" | ")))}
        .join(u'\t');
}

} // namespace orvo::app
