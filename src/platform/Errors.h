#pragma once

#include <QString>
#include <stdexcept>

namespace orvo::platform {

// Run-time error numbers that callers act on.
enum RuntimeErrorNumber : int {
    kFileNotFound = 53,
    kPathNotFound = 76,
    kPermissionDenied = 70,
    kPathFileAccess = 75, // a path that is there but not a file the program can use
    kInvalidPicture = 481,
    kDiskFull = 61,
    kDeviceIOError = 57,
};

// A failure with the number and description the handlers decide on (file errors, picture errors).
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description)
    {
    }
    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

} // namespace orvo::platform
