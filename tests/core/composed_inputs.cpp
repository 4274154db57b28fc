#include "composed_inputs.h"

#include "core/calculator_state.h"
#include "core/conversions.h"
#include "core/input_rules.h"

namespace {

// Every value the operator can compose of whole units and tenths up to
// `most`, as the click applies it.
template <typename Apply>
std::vector<double> composed(int most, Apply apply, double CalculatorState::*field)
{
    CalculatorState state;
    initCalculatorState(state);
    std::vector<double> values;
    for (int whole = 1; whole <= most; ++whole) {
        for (int tenths = 0; tenths <= 9 && !(whole == most && tenths > 0); ++tenths) {
            apply(state, integerText(whole), tenths, EventType::click);
            values.push_back(state.*field);
        }
    }
    return values;
}

} // namespace

std::vector<double> composedSliceThicknesses()
{
    return composed(148, applySliceThickness, &CalculatorState::sliceThickness);
}

std::vector<double> composedProductLoads() { return composed(20, applyProductOnBelt, &CalculatorState::productOnBelt); }
