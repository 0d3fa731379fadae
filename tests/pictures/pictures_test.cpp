#include "platform/Ansi.h"
#include "resources/Resources.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString homeFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("ORVO_HOME");
    return fromEnvironment.isEmpty() ? QStringLiteral(ORVO_BINARY_DIR "/home") : fromEnvironment;
}

struct Expected {
    const char* name;
    int width;
    int height;
};

// Every picture the program loads from its Pictures folder, at the size of the control that shows it.
const Expected kPictureFiles[] = {
    {"about.bmp", 395, 283},       {"abouttam.bmp", 395, 283},
    {"e inactive.bmp", 30, 31},    {"e inactivet.bmp", 30, 31},  {"e active.bmp", 30, 31},
    {"e activet.bmp", 30, 31},     {"e down.bmp", 30, 31},       {"e downt.bmp", 30, 31},
    {"t inactive.bmp", 30, 31},    {"t inactivet.bmp", 30, 31},  {"t active.bmp", 30, 31},
    {"t activet.bmp", 30, 31},     {"t down.bmp", 30, 31},       {"t downt.bmp", 30, 31},
    {"search.bmp", 70, 25},        {"searcht.bmp", 70, 25},      {"extended.bmp", 128, 27},
    {"extendedt.bmp", 128, 27},    {"clear.bmp", 70, 25},        {"cleart new.bmp", 70, 25},
    {"options.bmp", 70, 25},       {"optionst.bmp", 70, 25},     {"next.bmp", 70, 25},
    {"tnext.bmp", 70, 25},         {"pre.bmp", 70, 25},          {"tpre.bmp", 70, 25},
    {"Ok.bmp", 70, 25},            {"Okt.bmp", 70, 25},          {"Cancel.bmp", 70, 25},
    {"Cancelt.bmp", 70, 25},       {"_up.bmp", 30, 31},          {"_Down.bmp", 30, 31},
    {"x up.bmp", 30, 31},          {"x Down.bmp", 30, 31},       {"help.bmp", 30, 31},
    {"help2.bmp", 30, 31},
};

const Expected kResourceBitmaps[] = {
    {"ORVENG", 110, 45},    {"ORVTAMIL", 110, 45},  {"ORVENGSOUND", 110, 45}, {"ORVTAMSOUND", 110, 45},
    {"ORVENGOK", 315, 124}, {"ORVENGYES", 315, 124}, {"frmDict", 564, 355},
};

TEST(Pictures, EveryPictureFileIsABitmapOfItsControlsSize)
{
    for (const Expected& expected : kPictureFiles) {
        const QString path = homeFolder() + QStringLiteral("/Pictures/") + QLatin1String(expected.name);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("bmp")) << expected.name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << expected.name << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(expected.width, expected.height)) << expected.name;
    }
}

TEST(Pictures, CompiledInBitmapsLoadByName)
{
    orvo::resources::init();
    for (const Expected& expected : kResourceBitmaps) {
        const QImage image(QStringLiteral(":/bitmaps/") + QLatin1String(expected.name));
        ASSERT_FALSE(image.isNull()) << expected.name;
        EXPECT_EQ(image.size(), QSize(expected.width, expected.height)) << expected.name;
    }
    const QImage icon(QStringLiteral(":/icons/orvo-dictionary.png"));
    EXPECT_EQ(icon.size(), QSize(256, 256));
    EXPECT_TRUE(QFile::exists(homeFolder() + QStringLiteral("/orvo-dictionary.png")));
}

// Language buttons: the selected face must differ from the clickable one, and the Tamil face from the
// English one, or the user cannot tell which search language is in force.
TEST(Pictures, LanguageButtonStatesAndLanguagesLookDifferent)
{
    const auto load = [](const char* name) {
        return QImage(homeFolder() + QStringLiteral("/Pictures/") + QLatin1String(name));
    };
    for (const char* letter : {"e", "t"}) {
        const QString base = QLatin1String(letter);
        const QImage inactive = load(qPrintable(base + QStringLiteral(" inactive.bmp")));
        EXPECT_NE(inactive, load(qPrintable(base + QStringLiteral(" active.bmp")))) << letter;
        EXPECT_NE(inactive, load(qPrintable(base + QStringLiteral(" down.bmp")))) << letter;
        EXPECT_NE(inactive, load(qPrintable(base + QStringLiteral(" inactivet.bmp")))) << letter;
    }
}

// The documents are HTML in plain ASCII; TAM text must come through as its glyph codes.
TEST(Pictures, DocumentsCarryTheirTamilAsGlyphCodes)
{
    struct Case {
        const char* file;
        const char* english;
        QString tam;
    };
    const Case cases[] = {
        // பெயர்ச்சொல் (noun)
        {"Abbr1.txt", "adjective", orvo::platform::ansiString({0xAA, 0xF0, 0xF2, 0x98, 0x84, 0xAA, 0xEA, 0xA3, 0x99})},
        // கா, typed h q
        {"Dictionary.hlp", "Tamil99", orvo::platform::ansiString({0xE8, 0xA3})},
    };
    for (const Case& c : cases) {
        QFile file(homeFolder() + QLatin1Char('/') + QLatin1String(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        const QByteArray bytes = file.readAll();
        for (char b : bytes)
            ASSERT_LT(static_cast<unsigned char>(b), 0x80) << c.file;
        QTextDocument document;
        document.setHtml(QString::fromLatin1(bytes));
        const QString text = document.toPlainText();
        EXPECT_TRUE(text.contains(QLatin1String(c.english))) << c.file;
        EXPECT_TRUE(text.contains(c.tam)) << c.file;
    }
}

} // namespace
