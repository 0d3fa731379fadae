#include "Canvas.h"

#include "platform/Ansi.h"
#include "tamil/TamConverter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRawFont>
#include <stdexcept>

namespace drawpictures {

namespace {

const char* const kLatinFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
};
// The TAM face whose every letter code is right (the other packaged TAM faces miss or shift glyphs).
const char* const kTamFile = "/usr/share/fonts/truetype/fonts-taml-tamu/TAMu_Maduram.ttf";

QString latinFamily;
QString tamFamily;

QString addFace(const char* path)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error(std::string("cannot load the font ") + path);
    return families.first();
}

} // namespace

void requireGlyphs(const Label& label)
{
    if (label.script != Script::Tam)
        return;
    const QRawFont raw = QRawFont::fromFont(faceFor(Script::Tam, 14, false));
    for (QChar ch : label.text) {
        if (!raw.supportsCharacter(ch)) {
            throw std::runtime_error(QStringLiteral("the TAM face has no glyph for byte 0x%1 in \"%2\"")
                                         .arg(orvo::platform::ansiByte(ch), 2, 16, QLatin1Char('0'))
                                         .arg(orvo::tamil::tamToUnicode(label.text))
                                         .toStdString());
        }
    }
}

Label latin(const QString& text)
{
    return {text, Script::Latin};
}

Label tamil(const QString& unicode)
{
    return {orvo::tamil::unicodeToTam(unicode), Script::Tam};
}

Label tamBytes(std::initializer_list<int> bytes)
{
    return {orvo::platform::ansiString(bytes), Script::Tam};
}

void loadFaces()
{
    for (const char* path : kLatinFiles)
        latinFamily = addFace(path);
    tamFamily = addFace(kTamFile);
}

QFont faceFor(Script script, qreal pixelSize, bool bold)
{
    QFont font(script == Script::Tam ? tamFamily : latinFamily);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold && script == Script::Latin);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (script == Script::Tam)
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    else
        font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(fill);
    return image;
}

void beginPainting(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

qreal labelWidth(const Label& label, qreal pixelSize, bool bold)
{
    return QFontMetricsF(faceFor(label.script, pixelSize, bold)).horizontalAdvance(label.text);
}

void drawLabel(QPainter& painter, const QRectF& rect, const Label& label, qreal pixelSize, const QColor& colour,
               bool bold, Qt::Alignment alignment)
{
    qreal size = pixelSize;
    while (size > 7 && labelWidth(label, size, bold) > rect.width())
        size -= 0.5;
    const QFont font = faceFor(label.script, size, bold);
    requireGlyphs(label);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, int(alignment) | Qt::TextSingleLine, label.text);
    painter.restore();
}

void drawButtonFace(QPainter& painter, const QRectF& rect, Face face, qreal radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect, colour::strip);

    const QRectF outer = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
    switch (face) {
    case Face::Raised:
        fill.setColorAt(0, colour::faceTop);
        fill.setColorAt(0.55, QColor(236, 245, 255));
        fill.setColorAt(1, colour::faceBottom);
        break;
    case Face::Pressed:
        fill.setColorAt(0, colour::pressedTop);
        fill.setColorAt(1, colour::pressedBottom);
        break;
    case Face::Selected:
        fill.setColorAt(0, QColor(0, 28, 95));
        fill.setColorAt(1, colour::deep);
        break;
    }
    painter.setBrush(fill);
    painter.setPen(QPen(face == Face::Selected ? colour::accent : colour::deep, 1));
    painter.drawRoundedRect(outer, radius, radius);

    painter.setBrush(Qt::NoBrush);
    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    if (face == Face::Raised) {
        // A bright upper rim makes the face stand up from the strip.
        QLinearGradient rim(inner.topLeft(), inner.bottomLeft());
        rim.setColorAt(0, QColor(255, 255, 255, 230));
        rim.setColorAt(0.5, QColor(255, 255, 255, 0));
        painter.setPen(QPen(QBrush(rim), 1));
        painter.drawRoundedRect(inner, radius - 1, radius - 1);
    } else {
        // An inner shadow along the top edge makes the face look sunk in.
        QPainterPath clip;
        clip.addRoundedRect(outer, radius, radius);
        painter.setClipPath(clip);
        QLinearGradient shade(inner.topLeft(), inner.topLeft() + QPointF(0, 5));
        shade.setColorAt(0, QColor(0, 20, 70, face == Face::Selected ? 150 : 90));
        shade.setColorAt(1, QColor(0, 20, 70, 0));
        painter.fillRect(inner, shade);
    }
    painter.restore();
}

QColor labelColour(Face face)
{
    return face == Face::Selected ? QColor(255, 255, 255) : colour::ink;
}

} // namespace drawpictures
