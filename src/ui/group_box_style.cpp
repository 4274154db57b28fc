/*
 * Takes over a single element of Fusion's drawing, the group box frame, and paints it from an
 * embedded picture stretched to the box. The factory hands out a style only when Fusion is in use
 * and the picture could be read, so callers must expect null.
 */
#include "ui/group_box_style.h"

#include "pictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// Fusion's space between the frame and a group box's caption.
constexpr int groupBoxTopMargin = 3;

} // namespace

GroupBoxFrameStyle* GroupBoxFrameStyle::forApplicationStyle(QObject* owner)
{
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return nullptr;
    const QImage frame = embeddedPicture(groupBoxFramePath);
    if (frame.isNull())
        return nullptr;
    auto* style = new GroupBoxFrameStyle(QPixmap::fromImage(frame));
    // The owner deletes the style; with a null owner that is left to the caller.
    style->setParent(owner);
    return style;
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
