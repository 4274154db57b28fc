#include "ui/group_box_style.h"

#include "pictures.h"
#include "ui/drawing_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QStyleOption>
#include <qdrawutil.h>

#include <cmath>

namespace {

// Fusion's space between the frame and a group box's caption.
constexpr int groupBoxTopMargin = 3;

} // namespace

GroupBoxFrameStyle* GroupBoxFrameStyle::forApplicationStyle(QObject* owner)
{
    // A style sheet may draw group boxes its own way.
    if (!fusionDraws(QApplication::style()) || QApplication::style()->inherits("QStyleSheetStyle"))
        return nullptr;
    const QImage frame = embeddedPicture(groupBoxFramePath);
    if (frame.isNull())
        return nullptr;
    auto* style = new GroupBoxFrameStyle(QPixmap::fromImage(frame));
    style->setParent(owner);
    return style;
}

QColor GroupBoxFrameStyle::inside(const QColor& window)
{
    // Read once: every slider paint asks.
    static const QColor shade = [] {
        const QImage frame = embeddedPicture(groupBoxFramePath);
        return frame.isNull() ? QColor(Qt::transparent) : frame.pixelColor(frame.width() / 2, frame.height() / 2);
    }();
    const auto over = [&](int own, int laid) {
        return static_cast<int>(std::lround(own + (laid - own) * static_cast<double>(shade.alphaF())));
    };
    return QColor(over(window.red(), shade.red()), over(window.green(), shade.green()),
                  over(window.blue(), shade.blue()));
}

GroupBoxFrameStyle::GroupBoxFrameStyle(const QPixmap& frame) : QProxyStyle(QStringLiteral("fusion")), frame_(frame) {}

void GroupBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts the frame: below the caption, or just below the top
    // when there is none.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    // With an indicator of 14 pixels and text 16 high, the frame starts at 16 + 3 = 19; an
    // untitled box without a check mark starts at 3.
    const int top = box != nullptr && !box->isCheckable() && box->title().isEmpty()
                        ? groupBoxTopMargin
                        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
                              + groupBoxTopMargin;
    // The corners, 6 by 6 pixels, keep their size; only the edges and the middle stretch.
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame_);
}
