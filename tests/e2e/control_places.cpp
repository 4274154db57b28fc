// Every control's name and rectangle in the window's own pixels, one line
// each: "NAME X Y WIDTH HEIGHT". The end-to-end scripts find a control by
// name here (desktop.sh's control_at) rather than keep its place by hand.
#include "core/calculator_state.h"
#include "ui/controls.h"

#include <cstdio>

int main()
{
    CalculatorState state;
    initCalculatorState(state);
    for (const ControlDescriptor& row : controlTable(state)) {
        std::printf("%s %d %d %d %d\n", row.name, row.x, row.y, row.width, row.height);
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
