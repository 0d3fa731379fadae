#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// The drawing kit shared by every picture: the product's colours, its two faces and button faces.
namespace drawpictures {

namespace colour {
inline const QColor display(231, 255, 255);   // the light display area of the main window
inline const QColor strip(0, 90, 200);        // the blue search strip, frames and dialog surfaces
inline const QColor deep(0, 45, 130);         // shadows, wells and selected faces
inline const QColor ink(0, 55, 150);          // labels on light faces
inline const QColor faceTop(255, 255, 255);
inline const QColor faceBottom(206, 228, 255);
inline const QColor pressedTop(170, 204, 245);
inline const QColor pressedBottom(214, 234, 255);
inline const QColor accent(120, 230, 255);    // rings and rules on blue
inline const QColor gold(255, 196, 60);       // the pronunciation mark
} // namespace colour

enum class Script { Latin, Tam };

// Text in one of the two scripts. TAM text holds one character per glyph byte.
struct Label {
    QString text;
    Script script = Script::Latin;
};

Label latin(const QString& text);
// Unicode Tamil, stored as TAM glyph codes.
Label tamil(const QString& unicode);
// TAM glyph codes given as bytes, for texts whose bytes are fixed.
Label tamBytes(std::initializer_list<int> bytes);

// Loads the Latin and TAM faces from their files; throws std::runtime_error when one is missing.
void loadFaces();

QFont faceFor(Script script, qreal pixelSize, bool bold);

// A 24-bit picture filled with one colour.
QImage canvas(int width, int height, const QColor& fill);

// Starts painting with anti-aliasing for shapes, text and scaled pictures.
void beginPainting(QPainter& painter, QImage& image);

// Draws the label centred in rect, shrinking it until it fits. Throws std::runtime_error when the
// TAM face lacks a glyph of the label (the glyph would silently come from another font otherwise).
void drawLabel(QPainter& painter, const QRectF& rect, const Label& label, qreal pixelSize, const QColor& colour,
               bool bold = true, Qt::Alignment alignment = Qt::AlignCenter);

// Throws std::runtime_error when the TAM face lacks a glyph of a TAM label.
void requireGlyphs(const Label& label);

// Width of the label at that size.
qreal labelWidth(const Label& label, qreal pixelSize, bool bold = true);

enum class Face {
    Raised,   // ready to be clicked
    Pressed,  // the mouse is down on it
    Selected, // the choice in force (a disabled language button)
};

// A rounded button face filling the picture; the corners show the blue of the strip behind it.
void drawButtonFace(QPainter& painter, const QRectF& rect, Face face, qreal radius);

// Colour of a label on that face.
QColor labelColour(Face face);

} // namespace drawpictures
