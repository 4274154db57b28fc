#pragma once

#include <QPixmap>
#include <QProxyStyle>

// Fusion draws a group box's frame from a small picture of its own, which it
// reads through Qt's image reader; the reader loads every image format plugin
// on the way (0.7 MiB and a twentieth of the start-up). This style draws the
// same pixels, taken from Fusion's picture when the assets were made, and
// leaves everything else to Fusion.
class GroupBoxFrameStyle : public QProxyStyle {
public:
    // What Fusion's picture makes of the window colour inside a group box:
    // its middle is a faint shade laid over the window.
    static QColor inside(const QColor& window);

    // Null when the application's style is not Fusion: the group boxes then
    // keep the application's style.
    static GroupBoxFrameStyle* forApplicationStyle(QObject* owner);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    explicit GroupBoxFrameStyle(const QPixmap& frame);

    QPixmap frame_;
};
