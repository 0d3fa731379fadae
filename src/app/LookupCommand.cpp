#include "app/LookupCommand.h"

#include "app/EntryExport.h"
#include "app/MainWindowLifecycle.h"
#include "display/EntryFields.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/WindowState.h"
#include "language/SearchLanguage.h"
#include "lookup/ExtendedSearch.h"
#include "lookup/WordSearch.h"
#include "lookup/WordText.h"
#include "platform/Ansi.h"
#include "platform/Fonts.h"
#include "platform/PlainMessageBox.h"
#include "platform/RichTextView.h"
#include "store/LookupKey.h"
#include "tamil/TamConverter.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace orvo::app {

using frame::MainControls;
using frame::MainWindow;
using frame::MessageRequest;
using frame::kMsgYes;
using frame::setMessageBoxResponder;

namespace {

struct Run {
    QString text;
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    quint32 colour = 0;
    int offset = 0;
    bool tamil() const { return platform::isTamFamily(font); }
};

// The entry as the view holds it, one run per stretch of one style, read through the view's getters.
QList<Run> entryRuns(platform::RichTextView* view)
{
    QList<Run> runs;
    const QTextDocument* document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            runs.append(Run{QStringLiteral("\n"), runs.isEmpty() ? QString() : runs.last().font});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            view->setSelStart(fragment.position());
            view->setSelLength(fragment.length());
            runs.append(Run{fragment.text(), view->selFontName(), view->selFontSize(), view->selBold(),
                            view->selItalic(), view->selColor(), view->selCharOffset()});
        }
    }
    view->setSelStart(0);
    return runs;
}

QString unicodeOf(const QList<Run>& runs)
{
    QString text;
    for (const Run& run : runs)
        text += run.tamil() ? tamil::tamToUnicode(run.text) : run.text;
    return text;
}

QString storedOf(const QList<Run>& runs)
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

// One listed item's entry: as the view shows it, and as data.
struct Entry {
    QString item;
    QList<Run> runs;
    display::EntryFields fields;
};

struct Answer {
    QStringList items;
    QList<ResultKey> keys; // sharing the search text, like the window's own
    QString count;
    QStringList messages;
    QList<Entry> entries; // the first item's, or with --all every item's
    bool found() const { return !items.isEmpty(); }
};

// The entry on show, for the list item it belongs to.
Entry shownEntry(MainWindow& window, const QString& item)
{
    Entry entry{item, entryRuns(window.controls().rtfDisplay), {}};
    const QString key = store::entryKeyOf(item);
    store::Recordset rows = programState().DictionaryDb.openRecordset(
        QStringLiteral("select Content,WordID,word from Words where word = ?"), {key});
    while (!rows.eof() && rows.field(2).toString() != key)
        rows.moveNext();
    if (!rows.eof())
        entry.fields = display::readEntryFields(key, rows.field(0).toString());
    return entry;
}

enum class Mode { Word, Extended, Tamil };

// The characters of a Unicode word that have no TAM glyph code: the Tamil box would drop them.
QString untypableInTamilBox(const QString& word)
{
    QString lost;
    for (QChar ch : tamil::unicodeToTam(word)) {
        if (platform::ansiByte(ch) < 0)
            lost += ch;
    }
    return lost;
}

Answer lookUp(MainWindow& window, const QString& word, Mode mode, bool all, QStringList& messages)
{
    MainControls& c = window.controls();
    messages.clear();
    c.rtfDisplay->setText(QString());
    switch (mode) {
    case Mode::Word:
        c.cboEngSearch->setEditText(word);
        lookup::cmdSearchClick(window);
        break;
    case Mode::Extended:
        lookup::runExtendedSearch(window, word);
        break;
    case Mode::Tamil:
        // A Tamil search is the Search command over the Tamil box, which holds TAM glyphs.
        if (window.state().SearchLanguage != kTamilBox)
            language::cmdTamilClick(window);
        c.cboTamilSearch->setEditText(tamil::unicodeToTam(word));
        lookup::cmdSearchClick(window);
        break;
    }

    Answer answer;
    for (int i = 0; i < c.lstMainWords->count(); ++i)
        answer.items << c.lstMainWords->item(i)->text();
    answer.keys = window.state().ResultKeys;
    answer.count = c.lblCount->text();
    answer.messages = messages;
    // The search has opened the first item; the others are opened the way a click opens them.
    for (int i = 0; i < (all ? answer.items.size() : std::min<int>(1, answer.items.size())); ++i) {
        if (i > 0)
            c.lstMainWords->setCurrentRow(i);
        answer.entries << shownEntry(window, answer.items.at(i));
    }
    return answer;
}

// A TAM-encoded text in the interface's Tamil shows as Unicode Tamil on a terminal.
QString readable(const QString& text)
{
    return programState().tamilInterface() ? tamil::tamToUnicode(text) : text;
}

QJsonObject entryJson(const Entry& entry)
{
    QJsonArray runs;
    for (const Run& run : entry.runs) {
        QJsonObject object{{QStringLiteral("text"), run.text},
                           {QStringLiteral("font"), run.font},
                           {QStringLiteral("size"), run.size},
                           {QStringLiteral("bold"), run.bold},
                           {QStringLiteral("italic"), run.italic},
                           {QStringLiteral("colour"), qint64(run.colour)},
                           {QStringLiteral("offset"), run.offset}};
        if (run.tamil())
            object.insert(QStringLiteral("unicode"), tamil::tamToUnicode(run.text));
        runs.append(object);
    }
    QJsonObject object = entryFieldsJson(entry.fields);
    object.insert(QStringLiteral("item"), entry.item);
    object.insert(QStringLiteral("text"), storedOf(entry.runs));
    object.insert(QStringLiteral("unicode"), unicodeOf(entry.runs));
    object.insert(QStringLiteral("runs"), runs);
    return object;
}

// The answer without its keys (printJson adds them).
QJsonObject toJson(const QString& word, const Answer& answer, bool all)
{
    QJsonObject result{
        {QStringLiteral("word"), word},
        {QStringLiteral("items"), QJsonArray::fromStringList(answer.items)},
        {QStringLiteral("count"), answer.count},
        {QStringLiteral("messages"), QJsonArray::fromStringList(answer.messages)},
        {QStringLiteral("entry"), answer.entries.isEmpty() ? QJsonObject() : entryJson(answer.entries.first())},
    };
    if (all) {
        QJsonArray entries;
        for (const Entry& entry : answer.entries)
            entries.append(entryJson(entry));
        result.insert(QStringLiteral("entries"), entries);
    }
    if (programState().tamilInterface()) {
        result.insert(QStringLiteral("count_unicode"), readable(answer.count));
        QStringList messages;
        for (const QString& message : answer.messages)
            messages << readable(message);
        result.insert(QStringLiteral("messages_unicode"), QJsonArray::fromStringList(messages));
    }
    return result;
}

void write(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// A text as a JSON string in UTF-8.
QByteArray jsonString(const QString& text)
{
    QByteArray quoted = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (uchar(c) < 0x20)
            quoted += "\\u00" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        else
            quoted += c;
    }
    return quoted + '"';
}

// The answer as one line of JSON. The keys are spelt out and written one at a time: a list of them
// spelt out at once would hold the search text once a key.
void printJson(const QString& word, const Answer& answer, Mode mode, bool all)
{
    QByteArray object = QJsonDocument(toJson(word, answer, all)).toJson(QJsonDocument::Compact);
    object.chop(1); // the closing brace: the keys go in before it
    write(object);
    // keys_unicode reads the Tamil search text of each key as Unicode; the list text is English.
    const auto writeKeys = [&answer](const char* name, bool asUnicode) {
        write(QByteArray(",\"") + name + "\":[");
        for (qsizetype i = 0; i < answer.keys.size(); ++i) {
            ResultKey key = answer.keys[i];
            if (asUnicode)
                key.source = tamil::tamToUnicode(key.source);
            write((i ? "," : "") + jsonString(key.text()));
        }
        write("]");
    };
    writeKeys("keys", false);
    if (mode == Mode::Tamil)
        writeKeys("keys_unicode", true);
    write("}\n");
    std::fflush(stdout);
}

void printPlain(QTextStream& out, const QString& word, const Answer& answer)
{
    out << word << '\n';
    for (const QString& item : answer.items)
        out << "  " << item << '\n';
    if (!answer.count.isEmpty())
        out << "  " << readable(answer.count) << '\n';
    for (const QString& message : answer.messages)
        out << "  [" << readable(message) << "]\n";
    for (const Entry& entry : answer.entries)
        out << '\n' << unicodeOf(entry.runs).trimmed() << '\n';
    out << '\n';
}

constexpr auto kUsage = "usage: orvo-dictionary lookup [--json] [--all] [--extended | --tamil] [--] [WORD... | -]\n"
                        "  words come from standard input, one a line, when none are given or for -\n";

// A line of standard input longer than this is no word; it is skipped to its end, so a stray binary file
// costs no more memory than this.
constexpr qint64 kLongestLine = 4096;

// What the command line asked for.
struct Request {
    bool json = false;
    bool all = false;
    Mode mode = Mode::Word;
    QStringList words; // "-" is standard input unless it came after "--" (then kept as the word "-")
    QList<bool> fromInput;
};

// Reads standard input a line at a time and hands each word (a line, trimmed, not empty) on, until
// lookUpWord says to stop. Returns false when a line was too long (it is reported and skipped).
bool forEachInputWord(QTextStream& err, const std::function<bool(const QString&)>& lookUpWord)
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return false;
    bool allRead = true;
    qint64 lineNumber = 0;
    while (!input.atEnd()) {
        // Room for the longest line and its CR LF: a read that stops short of a line break is too long.
        const QByteArray line = input.readLine(kLongestLine + 3);
        ++lineNumber;
        if (!line.endsWith('\n') && !input.atEnd()) {
            while (!input.atEnd() && !input.readLine(kLongestLine + 3).endsWith('\n')) {
            }
            err << "orvo-dictionary lookup: line " << lineNumber << " of the input is longer than "
                << kLongestLine << " bytes; skipped\n";
            err.flush();
            allRead = false;
            continue;
        }
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty() && !lookUpWord(word))
            break;
    }
    return allRead;
}

} // namespace

int runLookupCommand(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    Request request;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(u'-')) {
            request.words << argument;
            request.fromInput << (!optionsEnded && argument == QLatin1String("-"));
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--json")) {
            request.json = true;
        } else if (argument == QLatin1String("--all")) {
            request.all = true;
        } else if (argument == QLatin1String("--extended")) {
            request.mode = Mode::Extended;
        } else if (argument == QLatin1String("--tamil")) {
            request.mode = Mode::Tamil;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out << kUsage;
            return 0;
        } else {
            err << "orvo-dictionary lookup: unknown option " << argument << '\n' << kUsage;
            return 2;
        }
    }
    if (request.words.isEmpty()) {
        // A person at a terminal who gave no word wants the usage, not a wait for input.
        if (isatty(STDIN_FILENO)) {
            err << kUsage;
            return 2;
        }
        request.words << QStringLiteral("-");
        request.fromInput << true;
    }
    QStringList messages;
    platform::setPlainMessageHandler([&messages](const QString& text) { messages << text; });
    setMessageBoxResponder([&messages](const MessageRequest& request) {
        messages << request.text;
        return int(kMsgYes);
    });
    const auto restoreHandlers = [] {
        platform::setPlainMessageHandler({});
        setMessageBoxResponder({});
    };

    MainWindow window;
    if (app::startMainWindow(window, Session::CommandLine) != 0) {
        err << "orvo-dictionary: the dictionary could not be opened";
        for (const QString& message : messages)
            err << ": " << message;
        err << '\n';
        restoreHandlers();
        return 2;
    }

    bool allFound = true;
    bool refused = false;
    // Returns false once the dictionary is closed: a failure that ended the program (a missing file) was
    // met, and nothing more can be looked up.
    const auto lookUpWord = [&](const QString& word) {
        if (request.mode == Mode::Tamil) {
            if (const QString lost = untypableInTamilBox(word); !lost.isEmpty()) {
                err << "orvo-dictionary lookup: " << word << " holds characters the Tamil box cannot take: " << lost
                    << '\n';
                err.flush();
                refused = true;
                return true;
            }
        }
        const Answer answer = lookUp(window, word, request.mode, request.all, messages);
        allFound = allFound && answer.found();
        // The window refused the word with its message, which the answer shows.
        refused = refused
            || (request.mode == Mode::Tamil ? tamil::unicodeToTam(word) : word).size() > lookup::kLongestSearchText;
        if (request.json) {
            printJson(word, answer, request.mode, request.all);
        } else {
            printPlain(out, word, answer);
            // Each answer goes out as soon as it is made, so a pipeline sees it at once.
            out.flush();
        }
        if (window.isUnloaded()) {
            err << "orvo-dictionary: the dictionary was closed after: " << messages.join(QStringLiteral("; ")) << '\n';
            return false;
        }
        return true;
    };
    for (qsizetype i = 0; i < request.words.size() && !window.isUnloaded(); ++i) {
        if (request.fromInput.at(i))
            allFound = forEachInputWord(err, lookUpWord) && allFound;
        else
            lookUpWord(request.words.at(i));
    }
    const bool ended = window.isUnloaded();
    window.unload();
    restoreHandlers();
    if (ended || refused)
        return 2;
    return allFound ? 0 : 1;
}

} // namespace orvo::app
