#include "app/LookupCommand.h"

#include "app/MainWindowLifecycle.h"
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
#include "tamil/TamConverter.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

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

struct Answer {
    QStringList items;
    QList<ResultKey> keys; // sharing the search text, like the window's own
    QString count;
    QStringList messages;
    QList<Run> entry;
    bool found() const { return !items.isEmpty(); }
};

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

Answer lookUp(MainWindow& window, const QString& word, Mode mode, QStringList& messages)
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
    if (answer.found())
        answer.entry = entryRuns(c.rtfDisplay);
    return answer;
}

// A TAM-encoded text in the interface's Tamil shows as Unicode Tamil on a terminal.
QString readable(const QString& text)
{
    return programState().tamilInterface() ? tamil::tamToUnicode(text) : text;
}

// The answer without its keys (printJson adds them).
QJsonObject toJson(const QString& word, const Answer& answer)
{
    QJsonArray runs;
    for (const Run& run : answer.entry) {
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
    QJsonObject result{
        {QStringLiteral("word"), word},
        {QStringLiteral("items"), QJsonArray::fromStringList(answer.items)},
        {QStringLiteral("count"), answer.count},
        {QStringLiteral("messages"), QJsonArray::fromStringList(answer.messages)},
        {QStringLiteral("entry"), QJsonObject{{QStringLiteral("text"), storedOf(answer.entry)},
                                              {QStringLiteral("unicode"), unicodeOf(answer.entry)},
                                              {QStringLiteral("runs"), runs}}},
    };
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
void printJson(const QString& word, const Answer& answer, Mode mode)
{
    QByteArray object = QJsonDocument(toJson(word, answer)).toJson(QJsonDocument::Compact);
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
    if (answer.found())
        out << '\n' << unicodeOf(answer.entry).trimmed() << '\n';
    out << '\n';
}

} // namespace

int runLookupCommand(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool json = false;
    Mode mode = Mode::Word;
    QStringList words;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--json"))
            json = true;
        else if (argument == QLatin1String("--extended"))
            mode = Mode::Extended;
        else if (argument == QLatin1String("--tamil"))
            mode = Mode::Tamil;
        else if (argument.startsWith(QLatin1String("--")))
            return err << "orvo-dictionary lookup: unknown option " << argument << '\n', 2;
        else
            words << argument;
    }
    if (words.isEmpty()) {
        err << "usage: orvo-dictionary lookup [--json] [--extended | --tamil] WORD...\n";
        return 2;
    }
    if (mode == Mode::Tamil) {
        for (const QString& word : words) {
            if (const QString lost = untypableInTamilBox(word); !lost.isEmpty()) {
                err << "orvo-dictionary lookup: " << word << " holds characters the Tamil box cannot take: " << lost
                    << '\n';
                return 2;
            }
        }
    }

    QStringList messages;
    platform::setPlainMessageHandler([&messages](const QString& text) { messages << text; });
    setMessageBoxResponder([&messages](const MessageRequest& request) {
        messages << request.text;
        return int(kMsgYes);
    });

    MainWindow window;
    if (app::startMainWindow(window) != 0) {
        err << "orvo-dictionary: the dictionary could not be opened";
        for (const QString& message : messages)
            err << ": " << message;
        err << '\n';
        return 2;
    }

    bool allFound = true;
    bool refused = false;
    for (const QString& word : words) {
        const Answer answer = lookUp(window, word, mode, messages);
        allFound = allFound && answer.found();
        // The window refused the word with its message, which the answer shows.
        refused = refused || (mode == Mode::Tamil ? tamil::unicodeToTam(word) : word).size() > lookup::kLongestSearchText;
        if (json) {
            out.flush();
            printJson(word, answer, mode);
        } else
            printPlain(out, word, answer);
        // A failure that ended the program (a missing file) closed the dictionary: nothing more is looked up.
        if (window.isUnloaded()) {
            out.flush();
            err << "orvo-dictionary: the dictionary was closed after: " << messages.join(QStringLiteral("; ")) << '\n';
            break;
        }
    }
    out.flush();
    const bool ended = window.isUnloaded();
    window.unload();
    platform::setPlainMessageHandler({});
    setMessageBoxResponder({});
    if (ended || refused)
        return 2;
    return allFound ? 0 : 1;
}

} // namespace orvo::app
