/*
 * Turns columns of the control table into Qt settings while createControl builds a widget. Each
 * switch leaves its default case to the return after it.
 */
#include "ui/control_columns.h"

#include <QFrame>
#include <QString>
#include <QWidget>

#include <string>

Qt::Alignment alignmentOf(TextAlign align)
{
    switch (align) {
    case TextAlign::centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void setBorder(QFrame* frame, Border border)
{
    if (border == Border::none)
        return;
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(border == Border::sunkenWide ? 2 : 1);
}

bool startsEnabled(Enabled enabled, bool infoFolderReadable)
{
    switch (enabled) {
    case Enabled::never:
        return false;
    case Enabled::withInfoFolder:
        return infoFolderReadable;
    case Enabled::always:
        break;
    }
    return true;
}

void setAccessibleTexts(QWidget* widget, const ControlDescriptor& row)
{
    // A control with a caption but no label gets no name here, so Qt reads the caption. The knife
    // buttons have neither, so their tooltip names them.
    if (!row.label.empty())
        widget->setAccessibleName(QString::fromStdString(row.label));
    else if (row.text.empty() && !row.tooltip.empty())
        widget->setAccessibleName(QString::fromStdString(row.tooltip));
    std::string description = row.tooltip;
    // "Klingen" with "(1-20)" becomes "Klingen (1-20)"; without a tooltip the range stands alone,
    // with no leading space.
    if (!row.range.empty())
        description += (description.empty() ? "" : " ") + row.range;
    if (!description.empty())
        widget->setAccessibleDescription(QString::fromStdString(description));
}
