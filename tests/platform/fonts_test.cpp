#include "platform/Ansi.h"
#include "platform/Fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace orvo::platform;

namespace {

const QString kFontsFolder = QStringLiteral(ORVO_BINARY_DIR "/home/windows/Fonts");

// "தொடர்புள்ள சொல்" and "இந்த சொல்" as TAM glyph codes.
QStringList tamSamples()
{
    return {ansiString({0xAA, 0xEE, 0xA3, 0xEC, 0x98, 0xB9, 0x9C, 0xF7, 0x20, 0xAA, 0xEA, 0xA3, 0x99}),
            ansiString({0xDE, 0x89, 0xEE, 0x20, 0xAA, 0xEA, 0xA3, 0x99})};
}

} // namespace

TEST(Fonts, TamFamilyResolvesToTheInstalledTamFontAndDrawsEveryGlyph)
{
    registerFontFile(kFontsFolder + QStringLiteral("/ZD3.ttf"));
    const QFont font = makeFont(QLatin1String(kTamFamily), 12);
    EXPECT_EQ(QFontInfo(font).family(), QLatin1String(kTamFamily));
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    for (const QString& sample : tamSamples()) {
        for (QChar ch : sample)
            EXPECT_TRUE(raw.supportsCharacter(ch)) << int(ch.unicode());
        // Every glyph is the TAM font's own: no fallback font filled a gap.
        QTextLayout layout(sample, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            EXPECT_EQ(run.rawFont().familyName(), QLatin1String(kTamFamily));
    }
}

TEST(Fonts, WindowsFaceNamesMapToInstalledFaces)
{
    installFontSubstitutes();
    for (const char* face : {"Arial", "MS Sans Serif", "Times New Roman"}) {
        const QString resolved = QFontInfo(makeFont(QLatin1String(face), 10)).family();
        EXPECT_TRUE(resolved.startsWith(QLatin1String("Liberation"))) << face << " -> " << resolved.toStdString();
    }
}

TEST(Fonts, MissingFontFileIsNoError)
{
    registerFontFile(QStringLiteral("/nonexistent/ZD3.ttf"));
}
