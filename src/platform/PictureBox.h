#pragma once

#include <QLabel>

namespace orvo::platform {

// A picture control: shows its picture stretched to its size and reports clicks.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace orvo::platform
