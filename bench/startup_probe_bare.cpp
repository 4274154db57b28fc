// The floor for start-up: a plain Qt window of the calculator's size, shown
// and painted once, then closed.
#include "startup_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(1205, 565);
    window.show();
    return startup_probe::runUntilPainted(&window);
}
