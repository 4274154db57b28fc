#pragma once

#include <QAbstractSpinBox>

// A read-only field with arrows: the arrows and the Up/Down keys only report
// a step, the text changes when the program writes it.
class SpinField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinField(QWidget* parent = nullptr);
    void stepBy(int steps) override;
    QLineEdit* textPart() const { return lineEdit(); }

    // The input's limits, for assistive technology; the input rules clamp.
    void setLimits(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

signals:
    void stepRequested(bool up);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int minimum_ = 0;
    int maximum_ = 0;
};
