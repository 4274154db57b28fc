#include "composed_inputs.h"

#include "core/calculator_state.h"
#include "core/conversions.h"
#include "core/input_rules.h"

std::vector<double> composedSliceThicknesses()
{
    CalculatorState state;
    initCalculatorState(state);
    std::vector<double> values;
    for (int whole = 1; whole <= 148; ++whole) {
        for (int tenths = 0; tenths <= 9 && !(whole == 148 && tenths > 0); ++tenths) {
            applySliceThickness(state, integerText(whole), tenths, EventType::click);
            values.push_back(state.sliceThickness);
        }
    }
    return values;
}

std::vector<double> composedProductLoads()
{
    CalculatorState state;
    initCalculatorState(state);
    std::vector<double> loads;
    for (int whole = 1; whole <= 20; ++whole) {
        for (int tenths = 0; tenths <= 9 && !(whole == 20 && tenths > 0); ++tenths) {
            applyProductOnBelt(state, integerText(whole), tenths, EventType::click);
            loads.push_back(state.productOnBelt);
        }
    }
    return loads;
}
