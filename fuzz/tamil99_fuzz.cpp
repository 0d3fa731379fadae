// The Tamil99 keyboard on any key sequence, typed into a box with a caret. Input: one key code a
// byte; 0xFE followed by a byte moves the caret there (as a click in the box does, which closes the open
// consonant), 0xFF closes the open consonant alone. Besides crashes and hangs it checks that the box
// only ever holds TAM glyph codes and that no key writes more than a few glyphs.

#include "platform/Ansi.h"
#include "tamil/KeyBoard.h"
#include "tamil/TamConverter.h"

#include "FuzzCheck.h"

#include <QString>
#include <cstdint>

using namespace orvo;

namespace {

class CaretBox : public tamil::KeyTarget {
public:
    std::optional<QString> fontName() const override { return QStringLiteral("TAM_Aniezhai"); }
    void insertText(const QString& t) override
    {
        text.insert(caret, t);
        caret += t.size();
    }
    void deleteBeforeCaret() override
    {
        if (caret > 0)
            text.remove(--caret, 1);
    }
    QString text;
    qsizetype caret = 0;
};

constexpr qsizetype kMostGlyphsAKey = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    tamil::resetKeyBoard();
    CaretBox box;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t key = data[i];
        if (key == 0xFF) {
            tamil::clearOpenConsonant();
            continue;
        }
        if (key == 0xFE) {
            if (++i < size)
                box.caret = qsizetype(data[i]) % (box.text.size() + 1);
            tamil::clearOpenConsonant();
            continue;
        }
        const qsizetype before = box.text.size();
        const qint16 back = tamil::TransliterateKey(box, qint16(key));
        if (back == 8)
            box.deleteBeforeCaret();
        else if (back != 0)
            box.insertText(QString(platform::ansiChar(uchar(back))));
        check(box.text.size() - before <= kMostGlyphsAKey);
        check(box.caret >= 0 && box.caret <= box.text.size());
    }
    for (QChar glyph : box.text)
        check(platform::ansiByte(glyph) >= 0);
    (void)tamil::tamToUnicode(box.text);
    return 0;
}
