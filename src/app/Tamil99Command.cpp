#include "app/Tamil99Command.h"

#include "platform/Ansi.h"
#include "tamil/KeyBoard.h"
#include "tamil/TamConverter.h"

#include <cstdio>

namespace orvo::app {

using tamil::KeyTarget;
using tamil::TransliterateKey;
using tamil::resetKeyBoard;
using tamil::tamToUnicode;

namespace {

// The Tamil box without a window: its text, with the caret at the end.
class TextTarget : public KeyTarget {
public:
    std::optional<QString> fontName() const override { return QStringLiteral("TAM_Aniezhai"); }
    void insertText(const QString& t) override { text += t; }
    void deleteBeforeCaret() override { text.chop(1); }
    QString text;
};

int usage(const char* problem)
{
    std::fprintf(stderr, "tamil99: %s\nusage: tamil99 [--codes] KEYS\n", problem);
    return 2;
}

} // namespace

int runTamil99Command(const QStringList& args)
{
    bool codes = false;
    QStringList keys;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--codes") && !codes)
            codes = true;
        else if (arg.startsWith(QLatin1String("--")))
            return usage(qPrintable(QStringLiteral("unknown option %1").arg(arg)));
        else
            keys << arg;
    }
    if (keys.size() != 1)
        return usage("give the keys to type as one argument");
    for (QChar key : keys.first()) {
        if (platform::ansiByte(key) < 0)
            return usage(qPrintable(QStringLiteral("%1 is no key of the keyboard").arg(key)));
    }

    resetKeyBoard();
    TextTarget box;
    for (QChar key : keys.first()) {
        const qint16 back = TransliterateKey(box, qint16(platform::ansiByte(key)));
        if (back == 8)
            box.deleteBeforeCaret();
        else if (back != 0)
            box.insertText(QString(platform::ansiChar(uchar(back))));
    }

    QByteArray out;
    if (codes) {
        QStringList numbers;
        for (QChar glyph : box.text)
            numbers << QString::number(platform::ansiByte(glyph));
        out = numbers.join(QLatin1Char(' ')).toUtf8();
    } else {
        out = tamToUnicode(box.text).toUtf8();
    }
    out += '\n';
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace orvo::app
