#include "ui/spin_field.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

// Arrows half as wide as the field is high, and never narrower than 18
// pixels: the style's own 13 are a small target for a finger or a shaky hand.
class WideArrowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_SpinBox || (part != SC_SpinBoxUp && part != SC_SpinBoxDown && part != SC_SpinBoxEditField))
            return rect;
        const int styleWidth = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget).width();
        const int wider = std::max(minimumArrowWidth, option->rect.height() / 2) - styleWidth;
        if (wider <= 0)
            return rect;
        if (part == SC_SpinBoxEditField)
            rect.setRight(rect.right() - wider);
        else
            rect.setLeft(rect.left() - wider);
        return rect;
    }

    static constexpr int minimumArrowWidth = 18;
};

} // namespace

SpinField::SpinField(QWidget* parent) : QAbstractSpinBox(parent)
{
    auto* style = new WideArrowStyle(QApplication::style()->name());
    style->setParent(this);
    setStyle(style);
    // The line edit, not the spin box, is read-only: a read-only spin box would
    // also switch off its arrows.
    lineEdit()->setReadOnly(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void SpinField::setLimits(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
}

void SpinField::stepBy(int steps)
{
    if (steps != 0)
        emit stepRequested(steps > 0);
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const
{
    // The arrows are not tied to the text: the input rules decide.
    return StepUpEnabled | StepDownEnabled;
}

void SpinField::keyPressEvent(QKeyEvent* event)
{
    // Only Up and Down step; page keys would step by ten.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinField::wheelEvent(QWheelEvent* event) { event->ignore(); }

void SpinField::contextMenuEvent(QContextMenuEvent* event)
{
    // The text part's own menu (copy, select all): Qt's spin box menu would
    // add "Step up" and "Step down", which step without the arrows' events.
    const std::unique_ptr<QMenu> menu(lineEdit()->createStandardContextMenu());
    menu->exec(event->globalPos());
    event->accept();
}
