#include "platform/Fonts.h"

#include <QFontDatabase>

namespace orvo::platform {

bool isTamFamily(const QString& family)
{
    return family.compare(QLatin1String(kTamFamily), Qt::CaseInsensitive) == 0;
}

void registerFontFile(const QString& path)
{
    QFontDatabase::addApplicationFont(path);
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QFont makeFont(const QString& family, double pointSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    if (isTamFamily(family))
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace orvo::platform
