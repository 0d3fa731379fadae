#pragma once

#include <QPixmap>
#include <QString>

namespace orvo::platform {

// Loads a picture file given as the program folder and a tail such as "\Pictures\about.bmp".
// Throws RuntimeError 53 when the file is missing, 76 when its folder is, 481 when it is no picture.
QPixmap loadPictureFile(const QString& folder, const QString& windowsTail);

// A bitmap compiled into the program ("ORVENG", "ORVENGOK", ...); throws RuntimeError 481 if absent.
QPixmap loadResourceBitmap(const QString& name);

} // namespace orvo::platform
