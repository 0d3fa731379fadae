#pragma once

#include <QAccessibleWidget>
#include <QPixmap>
#include <QWidget>

namespace orvo::platform {

// A command button that is all picture: it shows its normal picture while enabled and its disabled
// picture while disabled, and reports clicks, mouse and key events with their codes and shift state.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(const QString& name, QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    void setDisabledPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    const QPixmap& disabledPicture() const { return disabledPicture_; }

    // The button Enter activates while the focus is in the window's other controls.
    void setDefault(bool isDefault) { default_ = isDefault; }
    bool isDefault() const { return default_; }

    // Runs the click as if the user had clicked (does nothing while disabled).
    void click();

    QSize sizeHint() const override;

signals:
    void clicked();
    void mouseDown(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void keyDown(int keyCode, int shift);
    void keyUp(int keyCode, int shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPixmap picture_;
    QPixmap disabledPicture_;
    bool pressed_ = false;
    bool default_ = false;
};

// A picture button is a push button to a reader: its role, and the press action clicking it. Its name is
// the accessible name set on it.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* button);
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

// Mouse button numbers as reported: 1 left, 2 right, 4 middle.
int mouseButtonCode(Qt::MouseButton button);

} // namespace orvo::platform
