#include "Documents.h"

#include "Canvas.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace drawpictures {

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    return QString::fromUtf8(file.readAll());
}

// The documents are written in plain ASCII with character references, so that whichever way the
// viewer decodes the file, TAM glyph codes arrive as the characters they denote.
void writeAscii(const QString& path, const QString& html)
{
    for (QChar ch : html) {
        if (ch.unicode() > 0x7E && ch != QLatin1Char('\n'))
            throw std::runtime_error(QStringLiteral("%1: character U+%2 left unescaped")
                                         .arg(path)
                                         .arg(ch.unicode(), 4, 16, QLatin1Char('0'))
                                         .toStdString());
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html.toLatin1()) != html.size())
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

QString escaped(const QString& text)
{
    QString out;
    for (QChar ch : text) {
        if (ch == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (ch == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if (ch == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (ch.unicode() > 0x7E)
            out += QStringLiteral("&#x%1;").arg(ch.unicode(), 0, 16);
        else
            out += ch;
    }
    return out;
}

// Unicode Tamil as a run of TAM glyph codes in the TAM face.
QString tamSpan(const QString& unicode, int pointSize)
{
    const Label label = tamil(unicode);
    requireGlyphs(label);
    return QStringLiteral("<span style=\"font-family: 'TAM_Aniezhai', 'TAMu_Maduram'; font-size: %1pt;\">%2</span>")
        .arg(pointSize)
        .arg(escaped(label.text));
}

// Rows of a tab-separated table; lines starting with '#' and empty lines are comments.
QList<QStringList> readTable(const QString& path, int minColumns)
{
    QList<QStringList> rows;
    int lineNumber = 0;
    for (const QString& line : readText(path).split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() < minColumns)
            throw std::runtime_error(QStringLiteral("%1:%2: expected %3 tab-separated columns")
                                         .arg(path)
                                         .arg(lineNumber)
                                         .arg(minColumns)
                                         .toStdString());
        rows.append(cells);
    }
    return rows;
}

const char* const kHeaderStyle = "background-color: #005ac8; color: white;";

} // namespace

void writeAbbreviations(const QString& dataDir, const QString& outputPath)
{
    QString html = QStringLiteral(
        "<html><body style=\"font-family: 'Liberation Sans', Arial; font-size: 11pt; color: #10204a;\">\n"
        "<h2 style=\"color: #005ac8;\">Abbreviations</h2>\n"
        "<p>The abbreviations used in the entries of the dictionary.</p>\n"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" style=\"border-color: #8cb4e6;\">\n");
    html += QStringLiteral("<tr style=\"%1\"><th>Abbreviation</th><th>Meaning</th><th>%2</th></tr>\n")
                .arg(QLatin1String(kHeaderStyle), tamSpan(QStringLiteral("பொருள்"), 12));
    for (const QStringList& row : readTable(dataDir + QStringLiteral("/abbr/abbreviations.tsv"), 3)) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>\n")
                    .arg(escaped(row[0]), escaped(row[1]), tamSpan(row[2], 12));
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    writeAscii(outputPath, html);
}

void writeHelp(const QString& dataDir, const QString& outputPath)
{
    QString html = readText(dataDir + QStringLiteral("/help/Dictionary.html"));

    // The keys in a grid of six to a row, in the order of the table (vowels, consonants, the pulli);
    // notes go under the grid.
    constexpr int kPerRow = 6;
    QString table = QStringLiteral(
        "<p><b>The Tamil99 keys</b></p>\n"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-color: #8cb4e6;\">\n");
    QString notes;
    const QList<QStringList> keys = readTable(dataDir + QStringLiteral("/help/tamil99.tsv"), 2);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QStringList& row = keys[i];
        if (i % kPerRow == 0)
            table += QStringLiteral("<tr>");
        table += QStringLiteral("<td align=\"center\" width=\"60\"><b>%1</b>&nbsp;&nbsp;%2</td>")
                     .arg(escaped(row[0]), tamSpan(row[1], 14));
        if (i % kPerRow == kPerRow - 1 || i + 1 == keys.size())
            table += QStringLiteral("</tr>\n");
        if (row.size() > 2 && !row[2].isEmpty())
            notes += QStringLiteral("<p><b>%1</b>: %2.</p>\n").arg(escaped(row[0]), escaped(row[2]));
    }
    table += QStringLiteral("</table>\n") + notes;
    const QString tableMarker = QStringLiteral("<!-- tamil99-table -->");
    if (!html.contains(tableMarker))
        throw std::runtime_error("the help source has no Tamil99 table marker");
    html.replace(tableMarker, table);

    // <!-- tam:TEXT --> stands for TEXT in Tamil.
    static const QRegularExpression marker(QStringLiteral("<!-- tam:(.*?) -->"));
    QString filled;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = marker.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        filled += html.mid(from, match.capturedStart() - from);
        filled += tamSpan(match.captured(1), 13);
        from = match.capturedEnd();
    }
    filled += html.mid(from);
    writeAscii(outputPath, filled);
}

} // namespace drawpictures
