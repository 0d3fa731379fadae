#include "platform/PictureButton.h"

#include "platform/Keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo::platform {

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

PictureButtonAccessible::PictureButtonAccessible(PictureButton* button) : QAccessibleWidget(button, QAccessible::Button)
{
}

QStringList PictureButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void PictureButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        static_cast<PictureButton*>(widget())->click();
}

QStringList PictureButtonAccessible::keyBindingsForAction(const QString&) const
{
    return {QStringLiteral("Space")};
}

namespace {

// Only for the class itself: a kind of picture button that says more about itself (a caption) brings
// its own, whichever factory was installed first.
QAccessibleInterface* buttonAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(PictureButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<PictureButton*>(object);
    return button ? new PictureButtonAccessible(button) : nullptr;
}

} // namespace

PictureButton::PictureButton(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(buttonAccessible), true);
    Q_UNUSED(accessibleInstalled)
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureButton::setDisabledPicture(const QPixmap& picture)
{
    disabledPicture_ = picture;
    update();
}

void PictureButton::click()
{
    if (isEnabled())
        emit clicked();
}

QSize PictureButton::sizeHint() const
{
    return picture_.isNull() ? QSize(30, 20) : picture_.size();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap& shown = (!isEnabled() && !disabledPicture_.isNull()) ? disabledPicture_ : picture_;
    if (!shown.isNull())
        painter.drawPixmap(rect(), shown);
    if (hasFocus()) {
        QPen pen(QColor(255, 255, 255, 170), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    const QPoint at = event->position().toPoint();
    emit mouseDown(mouseButtonCode(event->button()), shiftState(event->modifiers()), at.x(), at.y());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const bool completesClick = pressed_ && event->button() == Qt::LeftButton && rect().contains(at);
    pressed_ = false;
    emit mouseUp(mouseButtonCode(event->button()), shiftState(event->modifiers()), at.x(), at.y());
    if (completesClick)
        click();
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(keyCode(*event), shiftState(event->modifiers()));
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                                   || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureButton::keyReleaseEvent(QKeyEvent* event)
{
    emit keyUp(keyCode(*event), shiftState(*event));
    QWidget::keyReleaseEvent(event);
}

void PictureButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvo::platform
