// Draws the dictionary's pictures and writes its companion documents:
//   <home>/Pictures/*.bmp     button faces and cover pictures, loaded by file name
//   <home>/Abbr1.txt          the abbreviations document (HTML)
//   <home>/Dictionary.hlp     the help document (HTML)
//   <home>/orvo-dictionary.png
//   <resources>/bitmaps/<NAME>.bmp and <resources>/icons/*.png, compiled into the program
#include "Canvas.h"
#include "Documents.h"
#include "Pictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

namespace {

const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes with the format named explicitly, so the file's suffix does not choose the encoding; a
// failed write becomes an exception carrying the path, which main reports before exiting with
// status 1.
void save(const QImage& image, const QString& path, const char* format)
{
    if (!image.save(path, format))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

// mkpath also creates missing parent folders and succeeds when the folder already exists, so a
// second run into the same folders does not fail.
void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error(QStringLiteral("cannot create %1").arg(path).toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display the offscreen platform still lets the pictures be drawn, but a platform
    // the user set explicitly is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the dictionary's pictures and companion documents."));
    parser.addHelpOption();
    const QCommandLineOption homeOption(QStringLiteral("home"), QStringLiteral("The program folder to fill."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption resourcesOption(QStringLiteral("resources"),
                                             QStringLiteral("Folder for the pictures compiled into the program."),
                                             QStringLiteral("DIR"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("The sources' data folder."),
                                        QStringLiteral("DIR"));
    parser.addOptions({homeOption, resourcesOption, dataOption});
    // process() itself ends the program for --help or an unknown option.
    parser.process(app);
    // A missing folder option exits with status 2, which keeps it apart from status 1 for a failed
    // draw or write.
    if (!parser.isSet(homeOption) || !parser.isSet(resourcesOption) || !parser.isSet(dataOption)) {
        std::fprintf(stderr, "draw-pictures: --home, --resources and --data are required\n");
        return 2;
    }
    const QString home = parser.value(homeOption);
    const QString resources = parser.value(resourcesOption);
    const QString data = parser.value(dataOption);

    try {
        // Runs before any picture is drawn; anything it throws is reported like a failed write.
        drawpictures::loadFaces();
        // The folders must exist first, because saving an image does not create them.
        makeFolder(home + QStringLiteral("/Pictures"));
        makeFolder(resources + QStringLiteral("/bitmaps"));
        makeFolder(resources + QStringLiteral("/icons"));

        // File pictures keep their names as given, while resource bitmaps get ".bmp" appended, so
        // "frmDict" becomes <resources>/bitmaps/frmDict.bmp.
        for (const drawpictures::Picture& picture : drawpictures::pictureFiles())
            save(picture.draw(), home + QStringLiteral("/Pictures/") + picture.name, "BMP");
        for (const drawpictures::Picture& bitmap : drawpictures::resourceBitmaps())
            save(bitmap.draw(), resources + QStringLiteral("/bitmaps/") + bitmap.name + QStringLiteral(".bmp"), "BMP");
        // Seven icons, one per size; size 48 gives icons/orvo-dictionary-48.png.
        for (int size : kIconSizes) {
            save(drawpictures::programIcon(size),
                 resources + QStringLiteral("/icons/orvo-dictionary-%1.png").arg(size), "PNG");
        }
        save(drawpictures::programIcon(256), home + QStringLiteral("/orvo-dictionary.png"), "PNG");

        // The documents come last, so a failure here leaves every picture already written.
        drawpictures::writeAbbreviations(data, home + QStringLiteral("/Abbr1.txt"));
        drawpictures::writeHelp(data, home + QStringLiteral("/Dictionary.hlp"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
