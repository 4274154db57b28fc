#pragma once

#include <string>

class QString;
struct CalculatorState;

// The eight key=value lines of a parameter file, each ending in CR LF, made
// from the machine profile and the four inputs.
std::string parameterFileBytes(const CalculatorState& state);

// Writes basePath + "." + machineType. An existing file is replaced only once
// the new content is complete on disk; false means nothing was saved and an
// existing file keeps its old content.
[[nodiscard]] bool writeParameterFile(const CalculatorState& state, const QString& basePath);
