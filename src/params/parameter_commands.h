#pragma once

#include "platform/dialogs.h"

struct CalculatorState;

// The command of saveButton: refuses while there is no belt speed, asks for a
// file, asks before replacing one, and writes the inputs. Never changes the state.
void saveParameters(const CalculatorState& state, const Dialogs& dialogs);

// The command of loadButton: asks for a file and loads it as
// loadParameterFile does. Returns false only when no file was chosen.
[[nodiscard]] bool loadParameters(CalculatorState& state, const Dialogs& dialogs);

// Loads the file at path, whether the load dialog chose it or it was handed to
// the program: checks that it was made by this program, version, machine type
// and gear ratio (showing the first check that fails), and takes its four
// inputs, brought within their limits. Returns false only for an empty path,
// which is no file. True means the state's display texts and tenths were
// rebuilt, and the window must show knifeSpeedText, sliceThicknessText,
// bladeCountText and productOnBeltText in their fields and sliceTenths and
// productTenths on the sliders before results are recalculated.
[[nodiscard]] bool loadParameterFile(CalculatorState& state, const QString& path, const Dialogs& dialogs);
