#include "ui/drawing_style.h"

#include <QProxyStyle>
#include <QStyle>

namespace {

// Far more than any desktop stacks; a loop of proxies would never end.
constexpr int maxLayers = 8;

} // namespace

bool fusionDraws(const QStyle* style)
{
    for (int layer = 0; style != nullptr && layer < maxLayers; ++layer) {
        if (style->inherits("QFusionStyle"))
            return true;
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
            style = proxy->baseStyle();
        // A style sheet's style keeps the style it draws over as its child.
        else if (style->inherits("QStyleSheetStyle"))
            style = style->findChild<const QStyle*>(QString(), Qt::FindDirectChildrenOnly);
        else
            return false;
    }
    return false;
}
