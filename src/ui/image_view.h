#pragma once

#include <QFrame>
#include <QImage>

// Shows a picture at its own size. Unlike QLabel it does not grey the picture
// out when disabled: the panel picture is disabled only to take no input.
// A sharper picture of twice the pixels, when given, is painted in its place
// at the same size in points.
class ImageView : public QFrame {
    Q_OBJECT
public:
    explicit ImageView(const QImage& picture, QWidget* parent = nullptr);
    ImageView(const QImage& picture, const QImage& sharper, QWidget* parent = nullptr);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QImage sharper_; // device pixel ratio 2, or null
};
