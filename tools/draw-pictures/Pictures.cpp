#include "Pictures.h"

#include "Canvas.h"
#include "KeyboardPicture.h"
#include "frame/Layout.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cstring>
#include <optional>

namespace drawpictures {

namespace {

// The main window's background is designed at 564 x 355 pixels; the window stretches it over its
// picture surface and lays the controls out by the same proportions, so the painted areas stay under
// their controls at any size.
constexpr int kBackgroundWidth = 564;
constexpr int kBackgroundHeight = 355;
constexpr int kStripLeft = 400;

// Button faces at their designed sizes.
const QSize kCommandSize(70, 25);  // Search, Clear, Options, Previous, Next, OK, Cancel
const QSize kExtendedSize(128, 27);
const QSize kSmallSize(30, 31);    // the language, help and window buttons
const QSize kAboutSize(395, 283);  // the cover over the display area
const QSize kLogoSize(110, 45);
const QSize kMessageSize(315, 124);

constexpr qreal kLatinButtonPx = 12.5;
constexpr qreal kTamButtonPx = 16.5;

// Where a control stands on the background picture, from the main window's layout table.
QRectF controlRect(const char* name, qreal fallbackHeight = 0)
{
    for (const orvo::frame::LayoutRow& row : orvo::frame::mainWindowLayout()) {
        if (std::strcmp(row.control, name) != 0)
            continue;
        const qreal height = row.height != 0 ? kBackgroundHeight / row.height : fallbackHeight;
        return {kBackgroundWidth / row.left, kBackgroundHeight / row.top, kBackgroundWidth / row.width, height};
    }
    throw std::runtime_error(std::string("no layout row for ") + name);
}

qreal labelPx(const Label& label)
{
    return label.script == Script::Tam ? kTamButtonPx : kLatinButtonPx;
}

// An open book, the product's emblem.
void drawBook(QPainter& painter, const QRectF& r, const QColor& pages, const QColor& gutter)
{
    const qreal cx = r.center().x();
    const qreal w = r.width() / 2;
    const qreal h = r.height();
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(cx, r.top() + h * 0.18);
        page.quadTo(cx + side * w * 0.45, r.top() - h * 0.02, cx + side * w, r.top() + h * 0.06);
        page.lineTo(cx + side * w, r.bottom() - h * 0.12);
        page.quadTo(cx + side * w * 0.45, r.bottom() - h * 0.22, cx, r.bottom());
        page.closeSubpath();
        painter.fillPath(page, pages);
    }
    painter.save();
    painter.setPen(QPen(gutter, qMax<qreal>(1, r.width() / 28), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx, r.top() + h * 0.2), QPointF(cx, r.bottom() - h * 0.02));
    // A few lines of text on each page once the book is big enough to show them.
    if (r.width() >= 30) {
        QColor line = gutter;
        line.setAlpha(150);
        painter.setPen(QPen(line, qMax<qreal>(1, r.width() / 40), Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i <= 3; ++i) {
            const qreal y = r.top() + h * (0.22 + 0.17 * i);
            for (int side : {-1, 1})
                painter.drawLine(QPointF(cx + side * w * 0.18, y - h * 0.04 * (3 - i) / 3),
                                 QPointF(cx + side * w * 0.8, y - h * 0.06));
        }
    }
    painter.restore();
}

QImage commandButton(QSize size, const Label& label, Face face = Face::Raised)
{
    QImage image = canvas(size.width(), size.height(), colour::strip);
    QPainter painter;
    beginPainting(painter, image);
    drawButtonFace(painter, QRectF(QPointF(0, 0), size), face, 5);
    const QRectF text = QRectF(QPointF(0, 0), size).adjusted(5, 1, -5, -1);
    drawLabel(painter, text.translated(face == Face::Pressed ? 1 : 0, face == Face::Pressed ? 1 : 0), label,
              labelPx(label), labelColour(face));
    painter.end();
    return image;
}

enum class Direction { Back, Forward };

// Previous and Next: the label beside an arrow that points the way the button walks.
QImage stepButton(const Label& label, Direction direction)
{
    QImage image = canvas(kCommandSize.width(), kCommandSize.height(), colour::strip);
    QPainter painter;
    beginPainting(painter, image);
    const QRectF face(QPointF(0, 0), kCommandSize);
    drawButtonFace(painter, face, Face::Raised, 5);
    const qreal arrowWidth = 6;
    const qreal midY = face.center().y();
    QPainterPath arrow;
    QRectF text;
    if (direction == Direction::Back) {
        arrow.moveTo(6, midY);
        arrow.lineTo(6 + arrowWidth, midY - 4.5);
        arrow.lineTo(6 + arrowWidth, midY + 4.5);
        text = face.adjusted(6 + arrowWidth + 2, 1, -4, -1);
    } else {
        const qreal tip = face.right() - 6;
        arrow.moveTo(tip, midY);
        arrow.lineTo(tip - arrowWidth, midY - 4.5);
        arrow.lineTo(tip - arrowWidth, midY + 4.5);
        text = face.adjusted(4, 1, -(6 + arrowWidth + 2), -1);
    }
    arrow.closeSubpath();
    painter.fillPath(arrow, colour::strip);
    drawLabel(painter, text, label, labelPx(label) - 0.5, colour::ink);
    painter.end();
    return image;
}

enum class Glyph { Minimize, Close, Help };

QImage windowButton(Glyph glyph, Face face)
{
    QImage image = canvas(kSmallSize.width(), kSmallSize.height(), colour::strip);
    QPainter painter;
    beginPainting(painter, image);
    const QRectF rect(QPointF(0, 0), kSmallSize);
    drawButtonFace(painter, rect, face, 6);
    const QPointF shift = face == Face::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    const QPointF c = rect.center() + shift;
    QPen pen(glyph == Glyph::Close ? QColor(190, 30, 40) : colour::ink, 2.6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    switch (glyph) {
    case Glyph::Minimize:
        painter.drawLine(QPointF(c.x() - 6, c.y() + 5), QPointF(c.x() + 6, c.y() + 5));
        break;
    case Glyph::Close:
        painter.drawLine(QPointF(c.x() - 5.5, c.y() - 5.5), QPointF(c.x() + 5.5, c.y() + 5.5));
        painter.drawLine(QPointF(c.x() + 5.5, c.y() - 5.5), QPointF(c.x() - 5.5, c.y() + 5.5));
        break;
    case Glyph::Help:
        drawLabel(painter, rect.translated(shift), latin(QStringLiteral("?")), 19, colour::ink);
        break;
    }
    painter.end();
    return image;
}

// A search-language button: Raised while the other language is in use, Pressed under the mouse,
// Selected while its own language is in use (it is disabled then).
QImage languageButton(const Label& label, Face face)
{
    QImage image = canvas(kSmallSize.width(), kSmallSize.height(), colour::strip);
    QPainter painter;
    beginPainting(painter, image);
    const QRectF rect(QPointF(0, 0), kSmallSize);
    drawButtonFace(painter, rect, face, 6);
    const QRectF text = rect.adjusted(2, 1, -2, -1).translated(face == Face::Pressed ? QPointF(1, 1) : QPointF());
    drawLabel(painter, text, label, label.script == Script::Tam ? 20 : 17, labelColour(face));
    painter.end();
    return image;
}

// The top band of the cover: deep blue with two soft rings, the emblem and the product name.
void drawCoverBand(QPainter& painter, const QRectF& band)
{
    QLinearGradient fill(band.topLeft(), band.bottomRight());
    fill.setColorAt(0, QColor(0, 52, 140));
    fill.setColorAt(1, colour::strip);
    QPainterPath shape;
    shape.moveTo(band.topLeft());
    shape.lineTo(band.topRight());
    shape.lineTo(band.right(), band.bottom() - 18);
    shape.quadTo(band.center().x(), band.bottom() + 14, band.left(), band.bottom() - 10);
    shape.closeSubpath();
    painter.fillPath(shape, fill);

    painter.save();
    painter.setClipPath(shape);
    painter.setPen(QPen(QColor(255, 255, 255, 22), 14));
    painter.drawEllipse(QPointF(band.right() - 30, band.top() + 20), 80, 80);
    painter.drawEllipse(QPointF(band.left() + 10, band.bottom() + 10), 70, 70);
    painter.restore();

    QPen rim(colour::accent, 2);
    painter.setPen(rim);
    QPainterPath edge;
    edge.moveTo(band.right(), band.bottom() - 18);
    edge.quadTo(band.center().x(), band.bottom() + 14, band.left(), band.bottom() - 10);
    painter.drawPath(edge);

    drawBook(painter, QRectF(band.center().x() - 22, band.top() + 14, 44, 30), QColor(255, 255, 255),
             QColor(0, 60, 160));

    // "Orvo" and "e-Dictionary" side by side, centred as one line.
    const QFont brand = faceFor(Script::Latin, 38, true);
    const QFont product = faceFor(Script::Latin, 26, false);
    const QString first = QStringLiteral("Orvo");
    const QString second = QStringLiteral(" e-Dictionary");
    const qreal w1 = QFontMetricsF(brand).horizontalAdvance(first);
    const qreal w2 = QFontMetricsF(product).horizontalAdvance(second);
    const qreal x = band.center().x() - (w1 + w2) / 2;
    const qreal baseline = band.top() + 88;
    painter.setFont(brand);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QPointF(x, baseline), first);
    painter.setFont(product);
    painter.setPen(colour::accent);
    painter.drawText(QPointF(x + w1, baseline), second);
}

QImage aboutPicture(bool tamilInterface)
{
    QImage image = canvas(kAboutSize.width(), kAboutSize.height(), colour::display);
    QPainter painter;
    beginPainting(painter, image);
    const QRectF all(QPointF(0, 0), kAboutSize);
    QLinearGradient light(all.topLeft(), all.bottomLeft());
    light.setColorAt(0, colour::display);
    light.setColorAt(1, QColor(255, 255, 255));
    painter.fillRect(all, light);

    const QRectF band(0, 0, all.width(), 150);
    drawCoverBand(painter, band);

    const Label english = latin(QStringLiteral("English \u2013 Tamil dictionary"));
    const Label tamilTwin = tamil(QStringLiteral("ஆங்கிலம் - தமிழ் அகராதி"));
    const QRectF inBand(20, 98, all.width() - 40, 30);
    const QRectF below(20, 164, all.width() - 40, 34);
    const QRectF second(20, 200, all.width() - 40, 28);
    if (tamilInterface) {
        drawLabel(painter, inBand, tamilTwin, 22, QColor(255, 255, 255), false);
        drawLabel(painter, below, english, 19, colour::ink, true);
    } else {
        drawLabel(painter, inBand, english, 18, QColor(255, 255, 255), false);
        drawLabel(painter, below, tamilTwin, 24, colour::ink, false);
    }
    painter.setPen(QPen(QColor(0, 90, 200, 90), 1));
    painter.drawLine(QPointF(120, 206), QPointF(all.width() - 120, 206));
    const Label hint = tamilInterface ? tamil(QStringLiteral("தேட ஒரு சொல்லை உள்ளிடுக"))
                                      : latin(QStringLiteral("Type a word to begin"));
    drawLabel(painter, second.translated(0, 12), hint, tamilInterface ? 17 : 14, QColor(40, 90, 160), false);

    // The version: the Tamil word for it in the TAM face, the number always in the Latin face.
    const QString number = QStringLiteral(ORVO_VERSION);
    const Label versionWord = tamilInterface ? tamil(QStringLiteral("பதிப்பு")) : latin(QStringLiteral("Version"));
    const qreal wordPx = tamilInterface ? 14 : 12;
    const qreal wordWidth = labelWidth(versionWord, wordPx, false);
    const qreal numberWidth = labelWidth(latin(number), 12, false);
    const qreal gap = 5;
    const qreal left = all.center().x() - (wordWidth + gap + numberWidth) / 2;
    const QRectF line(left, all.bottom() - 30, wordWidth + gap + numberWidth, 20);
    drawLabel(painter, QRectF(line.left(), line.top(), wordWidth + 1, line.height()), versionWord, wordPx,
              QColor(70, 110, 170), false, Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(painter, QRectF(line.left() + wordWidth + gap, line.top(), numberWidth + 1, line.height()),
              latin(number), 12, QColor(70, 110, 170), false, Qt::AlignLeft | Qt::AlignVCenter);
    painter.end();
    return image;
}

// A small loudspeaker in a gold disc: recorded pronunciations are installed.
void drawSoundMark(QPainter& painter, const QPointF& centre)
{
    painter.save();
    painter.setPen(QPen(colour::deep, 1));
    painter.setBrush(colour::gold);
    painter.drawEllipse(centre, 7, 7);
    QPainterPath speaker;
    speaker.moveTo(centre + QPointF(-4, -1.6));
    speaker.lineTo(centre + QPointF(-2, -1.6));
    speaker.lineTo(centre + QPointF(0.6, -4));
    speaker.lineTo(centre + QPointF(0.6, 4));
    speaker.lineTo(centre + QPointF(-2, 1.6));
    speaker.lineTo(centre + QPointF(-4, 1.6));
    speaker.closeSubpath();
    painter.fillPath(speaker, colour::deep);
    painter.setPen(QPen(colour::deep, 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - 2.5, centre.y() - 3, 6, 6), -50 * 16, 100 * 16);
    painter.restore();
}

QImage logo(bool tamilInterface, bool sound)
{
    QImage image = canvas(kLogoSize.width(), kLogoSize.height(), colour::strip);
    QPainter painter;
    beginPainting(painter, image);
    const QRectF plate = QRectF(QPointF(0, 0), kLogoSize).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(214, 238, 255));
    painter.setBrush(fill);
    painter.setPen(QPen(colour::accent, 1));
    painter.drawRoundedRect(plate, 7, 7);

    drawBook(painter, QRectF(6, 11, 26, 19), colour::strip, QColor(255, 255, 255));
    drawLabel(painter, QRectF(36, 3, 58, 24), latin(QStringLiteral("Orvo")), 21, colour::deep, true,
              Qt::AlignLeft | Qt::AlignVCenter);
    const Label subtitle = tamilInterface ? tamil(QStringLiteral("அகராதி")) : latin(QStringLiteral("e-Dictionary"));
    drawLabel(painter, QRectF(36, 25, 70, 16), subtitle, tamilInterface ? 15 : 11.5, colour::strip,
              !tamilInterface, Qt::AlignLeft | Qt::AlignVCenter);
    if (sound)
        drawSoundMark(painter, QPointF(kLogoSize.width() - 10, 10));
    painter.end();
    return image;
}

enum class Corners { White, Black };

// The message box background: a blue oval, a small product line above the text, and the light
// areas that the box's buttons stand on (Left/Top/Width/Height in the box's own proportions).
QImage messageBackground(Corners corners, const std::vector<QRectF>& buttonAreas)
{
    QImage image = canvas(kMessageSize.width(), kMessageSize.height(),
                          corners == Corners::White ? QColor(255, 255, 255) : QColor(0, 0, 0));
    QPainter painter;
    beginPainting(painter, image);
    const QRectF oval = QRectF(QPointF(0, 0), kMessageSize).adjusted(2, 2, -2, -2);
    QRadialGradient fill(oval.center() - QPointF(0, 30), oval.width() * 0.6);
    fill.setColorAt(0, QColor(0, 110, 225));
    fill.setColorAt(1, QColor(0, 55, 150));
    painter.setBrush(fill);
    painter.setPen(QPen(colour::deep, 2));
    painter.drawEllipse(oval);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 230, 255, 150), 1.5));
    painter.drawEllipse(oval.adjusted(5, 4, -5, -4));

    drawLabel(painter, QRectF(100, 14, 115, 16), latin(QStringLiteral("Orvo e-Dictionary")), 10.5,
              QColor(170, 230, 255), true);

    for (const QRectF& area : buttonAreas) {
        const QRectF well = area.adjusted(-4, -3, 4, 3);
        painter.setPen(QPen(colour::deep, 1));
        painter.setBrush(colour::display);
        painter.drawRoundedRect(well, 5, 5);
    }
    painter.end();
    return image;
}

// The box places its buttons by fractions of its picture holder, which is the 315 x 124 picture with
// a 2-pixel frame on every side (319 x 128 pixels).
QRectF messageButton(qreal leftDivisor)
{
    const qreal pw = kMessageSize.width() + 4;
    const qreal ph = kMessageSize.height() + 4;
    return {pw / leftDivisor, ph / 1.595187, pw / 8.909992, ph / 5.223237};
}

QImage okBackground()
{
    return messageBackground(Corners::White, {messageButton(2.264382)});
}

// Two buttons side by side, one and a third button widths apart, centred under the text.
QImage yesNoBackground()
{
    const QRectF one = messageButton(2.264382);
    const qreal span = one.width() * 2.33;
    const qreal left = (kMessageSize.width() - span) / 2;
    const QRectF first(left, one.top(), one.width(), one.height());
    return messageBackground(Corners::Black, {first, first.translated(one.width() * 1.33, 0)});
}

void drawWell(QPainter& painter, const QRectF& control, const QColor& inside)
{
    painter.setPen(QPen(QColor(0, 40, 120), 1));
    painter.setBrush(inside);
    painter.drawRoundedRect(control.adjusted(-2.5, -2.5, 2.5, 2.5), 4, 4);
    painter.setPen(QPen(QColor(120, 200, 255, 140), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(control.adjusted(-3.5, -3.5, 3.5, 3.5), 5, 5);
}

// A soft shadow under a picture button, so that each button has its painted place on the strip.
void drawButtonShadow(QPainter& painter, const QRectF& control)
{
    painter.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        painter.setBrush(QColor(0, 25, 90, 36));
        painter.drawRoundedRect(control.adjusted(-i * 0.5, i * 0.6, i * 0.5, i * 0.9), 6, 6);
    }
}

QImage mainBackground()
{
    QImage image = canvas(kBackgroundWidth, kBackgroundHeight, colour::display);
    QPainter painter;
    beginPainting(painter, image);

    // The display area: a fine frame just outside the entry display.
    const QRectF display = controlRect("rtfDisplay");
    painter.setPen(QPen(QColor(150, 205, 230), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(display.adjusted(-1.5, -1.5, 1.5, 1.5), 3, 3);

    // The strip, with a lit left edge.
    const QRectF strip(kStripLeft, 0, kBackgroundWidth - kStripLeft, kBackgroundHeight);
    painter.fillRect(strip, colour::strip);
    painter.fillRect(QRectF(kStripLeft, 0, 1, kBackgroundHeight), QColor(0, 40, 120));
    painter.fillRect(QRectF(kStripLeft + 1, 0, 1, kBackgroundHeight), QColor(80, 160, 240));

    for (const char* button : {"cmdEnglish", "cmdHelp", "cmdTamil", "cmdSearch", "cmdClear", "cmdExtended",
                               "cmdprevious", "cmdnext", "cmdMinimize", "cmdOptions", "cmdClose"})
        drawButtonShadow(painter, controlRect(button));

    // Light wells under the logo, the search box and the result list. The box and the list keep the
    // height their font gives them, so their wells take the designed room down to the next control.
    drawWell(painter, controlRect("Image1"), QColor(214, 238, 255));
    const QRectF box = controlRect("cboEngSearch", 24);
    drawWell(painter, box, QColor(230, 251, 254));
    const QRectF previous = controlRect("cmdprevious");
    QRectF list = controlRect("lstMainWords");
    list.setBottom(previous.top() - 6);
    drawWell(painter, list, QColor(230, 251, 254));

    painter.end();
    return image;
}

} // namespace

std::vector<Picture> pictureFiles()
{
    const Label searchTam = tamil(QStringLiteral("தேடு"));
    const Label extendedTam = tamil(QStringLiteral("விரிவான தேடல்"));
    const Label clearTam = tamil(QStringLiteral("அழி"));
    const Label optionsTam = tamil(QStringLiteral("அமைப்பு"));
    const Label nextTam = tamil(QStringLiteral("அடுத்து"));
    const Label previousTam = tamil(QStringLiteral("முந்தைய"));
    // OK and Cancel in Tamil are the captions the message box uses too.
    const Label okTam = tamBytes({0xEA, 0x4B});
    const Label cancelTam = tamBytes({0xF3, 0x88, 0xB6});
    const Label englishE = latin(QStringLiteral("E"));
    const Label tamilT = latin(QStringLiteral("T"));
    const Label englishTam = tamil(QStringLiteral("ஆ")); // ஆங்கிலம், English
    const Label tamilTam = tamil(QStringLiteral("த"));   // தமிழ், Tamil

    auto command = [](const Label& label) { return [label] { return commandButton(kCommandSize, label); }; };
    auto lang = [](const Label& label, Face face) { return [label, face] { return languageButton(label, face); }; };
    auto window = [](Glyph glyph, Face face) { return [glyph, face] { return windowButton(glyph, face); }; };

    return {
        {QStringLiteral("about.bmp"), [] { return aboutPicture(false); }},
        {QStringLiteral("abouttam.bmp"), [] { return aboutPicture(true); }},
        {QStringLiteral("e inactive.bmp"), lang(englishE, Face::Raised)},
        {QStringLiteral("e inactivet.bmp"), lang(englishTam, Face::Raised)},
        {QStringLiteral("e active.bmp"), lang(englishE, Face::Selected)},
        {QStringLiteral("e activet.bmp"), lang(englishTam, Face::Selected)},
        {QStringLiteral("e down.bmp"), lang(englishE, Face::Pressed)},
        {QStringLiteral("e downt.bmp"), lang(englishTam, Face::Pressed)},
        {QStringLiteral("t inactive.bmp"), lang(tamilT, Face::Raised)},
        {QStringLiteral("t inactivet.bmp"), lang(tamilTam, Face::Raised)},
        {QStringLiteral("t active.bmp"), lang(tamilT, Face::Selected)},
        {QStringLiteral("t activet.bmp"), lang(tamilTam, Face::Selected)},
        {QStringLiteral("t down.bmp"), lang(tamilT, Face::Pressed)},
        {QStringLiteral("t downt.bmp"), lang(tamilTam, Face::Pressed)},
        {QStringLiteral("search.bmp"), command(latin(QStringLiteral("Search")))},
        {QStringLiteral("searcht.bmp"), command(searchTam)},
        {QStringLiteral("extended.bmp"),
         [] { return commandButton(kExtendedSize, latin(QStringLiteral("Extended Search"))); }},
        {QStringLiteral("extendedt.bmp"), [extendedTam] { return commandButton(kExtendedSize, extendedTam); }},
        {QStringLiteral("clear.bmp"), command(latin(QStringLiteral("Clear")))},
        {QStringLiteral("cleart new.bmp"), command(clearTam)},
        {QStringLiteral("options.bmp"), command(latin(QStringLiteral("Options")))},
        {QStringLiteral("optionst.bmp"), command(optionsTam)},
        // The Tamil set swaps the names: the Next button loads "tpre.bmp" and Previous "tnext.bmp", so
        // each file carries the face of the button that loads it.
        {QStringLiteral("next.bmp"), [] { return stepButton(latin(QStringLiteral("Next")), Direction::Forward); }},
        {QStringLiteral("tpre.bmp"), [nextTam] { return stepButton(nextTam, Direction::Forward); }},
        {QStringLiteral("pre.bmp"), [] { return stepButton(latin(QStringLiteral("Previous")), Direction::Back); }},
        {QStringLiteral("tnext.bmp"), [previousTam] { return stepButton(previousTam, Direction::Back); }},
        {QStringLiteral("Ok.bmp"), command(latin(QStringLiteral("OK")))},
        {QStringLiteral("Okt.bmp"), command(okTam)},
        {QStringLiteral("Cancel.bmp"), command(latin(QStringLiteral("Cancel")))},
        {QStringLiteral("Cancelt.bmp"), command(cancelTam)},
        {QStringLiteral("_up.bmp"), window(Glyph::Minimize, Face::Raised)},
        {QStringLiteral("_Down.bmp"), window(Glyph::Minimize, Face::Pressed)},
        {QStringLiteral("x up.bmp"), window(Glyph::Close, Face::Raised)},
        {QStringLiteral("x Down.bmp"), window(Glyph::Close, Face::Pressed)},
        {QStringLiteral("help.bmp"), window(Glyph::Help, Face::Raised)},
        {QStringLiteral("help2.bmp"), window(Glyph::Help, Face::Pressed)},
    };
}

std::vector<Picture> resourceBitmaps()
{
    return {
        {QStringLiteral("ORVENG"), [] { return logo(false, false); }},
        {QStringLiteral("ORVTAMIL"), [] { return logo(true, false); }},
        {QStringLiteral("ORVENGSOUND"), [] { return logo(false, true); }},
        {QStringLiteral("ORVTAMSOUND"), [] { return logo(true, true); }},
        {QStringLiteral("ORVENGOK"), okBackground},
        {QStringLiteral("ORVENGYES"), yesNoBackground},
        {QStringLiteral("frmDict"), mainBackground},
        {QStringLiteral("frmKeyBoard"), keyboardPicture},
    };
}

QImage programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter;
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF tile = QRectF(0, 0, size, size).adjusted(size * 0.03, size * 0.03, -size * 0.03, -size * 0.03);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor(0, 120, 230));
    fill.setColorAt(1, colour::deep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, size * 0.2, size * 0.2);
    if (size >= 32) {
        // Large icons show the two scripts above the book.
        const QRectF letters(tile.left(), tile.top() + size * 0.08, tile.width(), size * 0.42);
        const Label a = latin(QStringLiteral("A"));
        const Label ta = tamil(QStringLiteral("அ"));
        drawLabel(painter, letters.adjusted(size * 0.08, 0, -tile.width() / 2, 0), a, size * 0.34,
                  QColor(255, 255, 255));
        drawLabel(painter, letters.adjusted(tile.width() / 2, 0, -size * 0.08, 0), ta, size * 0.4, colour::accent,
                  false);
        drawBook(painter, QRectF(size * 0.2, size * 0.55, size * 0.6, size * 0.32), QColor(255, 255, 255),
                 colour::deep);
    } else {
        drawBook(painter, QRectF(size * 0.14, size * 0.26, size * 0.72, size * 0.5), QColor(255, 255, 255),
                 colour::deep);
    }
    painter.end();
    return image;
}

} // namespace drawpictures
