#pragma once

#include <QProxyStyle>
#include <QPushButton>

// Draws the picture of a button without text where Qt draws an icon, centred
// on whole points, but over every device pixel it touches. At a device pixel
// ratio between whole numbers (1.5 at 144 dpi) the picture's edge can fall
// inside a device pixel, which Qt leaves in the face's colour: a light line
// beside the frame. At whole ratios the pixels are Qt's own. A picture
// smaller than the button has its edges drawn out to the button's.
class PictureButtonStyle : public QProxyStyle {
public:
    // Over another instance of the application's style, owned by owner.
    static PictureButtonStyle* forApplicationStyle(QObject* owner);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    using QProxyStyle::QProxyStyle;
};

// A button that shows only a picture, drawn by its picture style whatever
// an application style sheet says: the sheet's style would draw the label
// itself, inside a border of the sheet's, and the picture would no longer
// cover the button.
class PictureButton : public QPushButton {
public:
    PictureButton(PictureButtonStyle* style, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureButtonStyle* pictureStyle_;
};
