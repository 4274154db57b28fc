#include "params/parameter_file.h"

#include "core/calculator_state.h"
#include "core/conversions.h"
#include "platform/atomic_save.h"
#include "platform/text_codec.h"

#include <QByteArray>
#include <QString>

std::string parameterFileBytes(const CalculatorState& state)
{
    const struct {
        const char* key;
        std::string value;
    } lines[] = {
        {"ProgrammName", state.programName},
        {"ProgrammVersion", state.programVersion},
        {"RZTyp", state.machineType},
        {"Getriebe", integerText(state.gearRatio)},
        {"Messer", integerText(state.knifeSpeed)},
        {"Schnittstaerke", realText(state.sliceThickness)},
        {"Klingenanzahl", integerText(state.bladeCount)},
        {"ProduktaufBand", realText(state.productOnBelt)},
    };
    std::string bytes;
    for (const auto& line : lines)
        bytes += std::string(line.key) + "=" + line.value + "\r\n";
    return bytes;
}

bool writeParameterFile(const CalculatorState& state, const QString& basePath)
{
    return saveAtomically(basePath + QLatin1Char('.') + fromWindows1252(state.machineType),
                          QByteArray::fromStdString(parameterFileBytes(state)));
}
