#include "ui/spin_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

SpinField::SpinField(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    // The line edit, not the spin box, is read-only: a read-only spin box would
    // also switch off its arrows.
    lineEdit()->setReadOnly(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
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

void SpinField::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
