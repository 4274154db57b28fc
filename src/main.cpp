#include "core/calculator_state.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    CalculatorState state;
    QApplication application(argc, argv);
    initCalculatorState(state);

    QWidget window;
    window.setWindowTitle(QString::fromLatin1(captionText(state).c_str()));
    window.setFixedSize(1205, 565);
    window.show();
    return application.exec();
}
