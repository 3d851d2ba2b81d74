// A picture of the console: one drawing of the catalogue at its natural size, on a transparent ground.
#pragma once

#include "console/PictureRole.h"

#include <QWidget>

namespace sorvan {

class PictureCatalogue;

class ConsolePicture : public QWidget {
    Q_OBJECT
public:
    ConsolePicture(PictureRole role, PictureCatalogue& catalogue, QWidget* parent);

    PictureRole Role() const { return role_; }
    // Most pictures ignore the mouse; a clickable one reports a left click.
    void SetClickable(bool clickable) { clickable_ = clickable; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureRole role_;
    PictureCatalogue& catalogue_;
    bool clickable_ = false;
    bool pressed_ = false;
};

} // namespace sorvan
