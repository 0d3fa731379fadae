#include "KeyboardPicture.h"

#include "Canvas.h"
#include "tamil/KeyBoard.h"

#include <QPainterPath>
#include <stdexcept>
#include <string_view>

namespace drawpictures {

namespace {

constexpr int kWidth = 511;
constexpr int kHeight = 111;

struct Row {
    std::string_view keys;
    std::string_view shifted;
    qreal indent;
};

// The glyphs come from the keyboard itself, so the picture shows exactly what the keys type.
const Row kRows[] = {
    {"qwertyuiop[]", "QWERTYUIOP{}", 4},
    {"asdfghjkl;'", "ASDFGHJKL:\"", 14},
    {"zxcvbnm,./", "ZXCVBNM<>?", 24},
};

// The pulli key types nothing alone; its face shows the sign it puts on the consonant before it.
Label glyphLabel(char key)
{
    const QString glyphs = orvo::tamil::glyphsOfKey(key);
    if (glyphs.isEmpty() && key == 'f')
        return tamil(QStringLiteral("\u0BCD"));
    return {glyphs, Script::Tam};
}

// A glyph the face cannot draw is left off rather than drawn from another font.
bool drawable(const Label& label)
{
    if (label.text.isEmpty() || label.text.contains(QChar(0xAD)))
        return false;
    try {
        requireGlyphs(label);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void drawKey(QPainter& painter, const QRectF& r, char key, char shiftedKey)
{
    QPainterPath face;
    face.addRoundedRect(r, 4, 4);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, colour::faceTop);
    fill.setColorAt(1, colour::faceBottom);
    painter.setPen(QPen(colour::deep, 1));
    painter.setBrush(fill);
    painter.drawPath(face);

    const QRectF corner(r.left() + 2, r.top() + 1, r.width() / 2 - 2, r.height() * 0.4);
    drawLabel(painter, corner, latin(QString(QChar(shiftedKey))), 9, colour::ink, true, Qt::AlignLeft | Qt::AlignTop);
    const Label shifted = glyphLabel(shiftedKey);
    if (drawable(shifted)) {
        const QRectF right(r.center().x(), r.top() + 1, r.width() / 2 - 2, r.height() * 0.4);
        drawLabel(painter, right, shifted, 11, colour::strip, false, Qt::AlignRight | Qt::AlignTop);
    }
    const Label glyph = glyphLabel(key);
    if (drawable(glyph)) {
        const QRectF bottom(r.left() + 2, r.top() + r.height() * 0.38, r.width() - 4, r.height() * 0.6);
        drawLabel(painter, bottom, glyph, 17, colour::deep, false);
    }
}

} // namespace

QImage keyboardPicture()
{
    QImage image = canvas(kWidth, kHeight, colour::strip);
    QPainter painter;
    beginPainting(painter, image);
    const qreal keyWidth = (kWidth - 8) / 12.0;
    const qreal keyHeight = (kHeight - 6) / 3.0;
    qreal top = 3;
    for (const Row& row : kRows) {
        for (size_t i = 0; i < row.keys.size(); ++i) {
            const QRectF r(row.indent + i * keyWidth, top, keyWidth - 2, keyHeight - 2);
            drawKey(painter, r, row.keys[i], row.shifted[i]);
        }
        top += keyHeight;
    }
    painter.end();
    return image;
}

} // namespace drawpictures
