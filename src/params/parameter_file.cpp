/*
 * Turns the calculator's profile and inputs into the text of a parameter file, hands it to the
 * atomic save, and recognises such a file by its first bytes. Both ways of writing end in the
 * overload taking a SaveDecision, so the bytes are built in one place.
 */
#include "params/parameter_file.h"

#include "core/calculator_state.h"
#include "core/conversions.h"

#include <QByteArray>
#include <QString>

std::string parameterFileBytes(const MachineProfile& profile, const OperatorInputs& inputs)
{
    // The keys are references to the namespace's strings, which outlive this call; the values are
    // made here and owned by the array.
    const struct {
        const std::string& key;
        std::string value;
    } lines[] = {
        {parameterKey::programName, profile.programName},
        {parameterKey::programVersion, profile.programVersion},
        {parameterKey::machineType, profile.machineType},
        {parameterKey::gearRatio, integerText(profile.gearRatio)},
        {parameterKey::knifeSpeed, integerText(inputs.knifeSpeed)},
        {parameterKey::sliceThickness, realText(inputs.sliceThickness)},
        {parameterKey::bladeCount, integerText(inputs.bladeCount)},
        {parameterKey::productOnBelt, realText(inputs.productOnBelt)},
    };
    std::string bytes;
    for (const auto& line : lines)
        bytes += line.key + "=" + line.value + "\r\n";
    return bytes;
}

std::string parameterFileBytes(const CalculatorState& state) { return parameterFileBytes(state, state); }

SaveOutcome writeParameterFile(const CalculatorState& state, const QString& basePath)
{
    // The decision is taken right before writing, so nobody is asked about an existing file.
    return writeParameterFile(state,
                              decideSave(basePath + QLatin1Char('.') + QString::fromStdString(state.machineType)));
}

SaveOutcome writeParameterFile(const CalculatorState& state, const SaveDecision& decision)
{
    return saveAtomically(decision, QByteArray::fromStdString(parameterFileBytes(state)));
}

// Stricter than the reader: letter case must match and no blank may precede "=". A start that is
// too short gives false, since substr just yields fewer bytes.
bool beginsAsParameterFile(std::string_view start)
{
    if (start.substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark)
        start.remove_prefix(utf8ByteOrderMark.size());
    return start.substr(0, parameterKey::programName.size() + 1) == parameterKey::programName + "=";
}
