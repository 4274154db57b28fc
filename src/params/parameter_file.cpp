#include "params/parameter_file.h"

#include "core/calculator_state.h"
#include "core/conversions.h"

#include <QByteArray>
#include <QString>

std::string parameterFileBytes(const CalculatorState& state)
{
    const struct {
        const std::string& key;
        std::string value;
    } lines[] = {
        {parameterKey::programName, state.programName},
        {parameterKey::programVersion, state.programVersion},
        {parameterKey::machineType, state.machineType},
        {parameterKey::gearRatio, integerText(state.gearRatio)},
        {parameterKey::knifeSpeed, integerText(state.knifeSpeed)},
        {parameterKey::sliceThickness, realText(state.sliceThickness)},
        {parameterKey::bladeCount, integerText(state.bladeCount)},
        {parameterKey::productOnBelt, realText(state.productOnBelt)},
    };
    std::string bytes;
    for (const auto& line : lines)
        bytes += line.key + "=" + line.value + "\r\n";
    return bytes;
}

SaveOutcome writeParameterFile(const CalculatorState& state, const QString& basePath)
{
    return writeParameterFile(state,
                              decideSave(basePath + QLatin1Char('.') + QString::fromStdString(state.machineType)));
}

SaveOutcome writeParameterFile(const CalculatorState& state, const SaveDecision& decision)
{
    return saveAtomically(decision, QByteArray::fromStdString(parameterFileBytes(state)));
}

bool beginsAsParameterFile(std::string_view start)
{
    if (start.substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark)
        start.remove_prefix(utf8ByteOrderMark.size());
    return start.substr(0, parameterKey::programName.size() + 1) == parameterKey::programName + "=";
}
