#include "platform/PictureBox.h"

#include <QMouseEvent>

namespace orvo::platform {

PictureBox::PictureBox(const QString& name, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    setScaledContents(true);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    setPixmap(picture);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace orvo::platform
