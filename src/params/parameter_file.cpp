#include "params/parameter_file.h"

#include "core/calculator_state.h"
#include "core/conversions.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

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

bool writeParameterFile(const CalculatorState& state, const std::string& basePath)
{
    const std::string bytes = parameterFileBytes(state);
    const auto size = static_cast<qint64>(bytes.size());

    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(basePath + "." + state.machineType)));
    // No direct-write fallback: writing in place would destroy the old file
    // when the write then fails.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Qt 6.4's commit() can report success after a failed write (a full disk
    // left a 0-byte file), so each step is checked before committing.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        return false; // the destructor removes the temporary file
    }
    return file.commit();
}
