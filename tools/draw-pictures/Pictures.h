#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace drawpictures {

struct Picture {
    QString name;
    std::function<QImage()> draw;
};

// The bitmap files of the program folder's Pictures folder, by file name.
std::vector<Picture> pictureFiles();

// The bitmaps compiled into the program, by resource name (":/bitmaps/<name>"): the logos, the message
// box backgrounds and the main window's background picture "frmDict".
std::vector<Picture> resourceBitmaps();

// The program icon, square, of the given size in pixels.
QImage programIcon(int size);

} // namespace drawpictures
