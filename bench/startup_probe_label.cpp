// The floor for any window that shows text: the calculator's size with one
// label "34" in Arial at 59 pixels (the displays' font), so fontconfig, font
// loading and text shaping are paid as in the calculator.
#include "startup_probe.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(1205, 565);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(59);
    auto* label = new QLabel(QStringLiteral("34"), &window);
    label->setFont(font);
    label->setGeometry(30, 70, 215, 70);
    window.show();
    return startup_probe::runUntilPainted(&window);
}
