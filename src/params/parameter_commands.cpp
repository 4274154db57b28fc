#include "params/parameter_commands.h"

#include "core/calculator_state.h"
#include "core/clamp.h"
#include "core/conversions.h"
#include "core/event_type.h"
#include "core/input_rules.h"
#include "core/messages.h"
#include "params/key_value_reader.h"
#include "params/parameter_file.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

FileDialogRequest parameterFileRequest(const MachineProfile& profile, const std::string& action)
{
    return {captionText(profile) + ": " + action, QString(), "RZ-TX-File (*." + profile.machineType + ")"};
}

// The tenths digit a slider shows for a display text: from the single-precision
// reading, so "5.95" gives 9; a slider holds only 0 to 9.
std::int32_t sliderTenths(const std::string& displayText)
{
    const float value = parseRealSingle(displayText);
    const std::int32_t whole = truncateToInteger(value);
    const std::int64_t tenths = roundHalfEven((static_cast<double>(value) - whole) * 10.0, IntegerWidth::bits32);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(tenths, 0, 9));
}

// The real handlers rebuild a value from its whole part and the slider, which
// would lose a loaded second decimal; only their limits apply here.
double withinLimits(double value, std::int32_t lower, std::int32_t upper)
{
    return std::isnan(value) ? lower : clampLowerFirst<double>(value, lower, upper);
}

// The file's four inputs. A hand-edited file must not put values beyond the
// limits into the window or onto a cut sheet: the integer rules clamp the
// number a field would show.
void takeOverInputs(OperatorInputs& inputs, const Limits& limits, const Presentation& presentation,
                    const KeyValueReader& reader)
{
    inputs.knifeSpeed = knifeSpeedEntered(limits, presentation,
                                          integerText(reader.readInteger(parameterKey::knifeSpeed, 0)),
                                          EventType::change)
                            .value;
    inputs.bladeCount = bladeCountEntered(limits, integerText(reader.readInteger(parameterKey::bladeCount, 0)),
                                          EventType::change)
                            .value;
    inputs.sliceThickness = withinLimits(reader.readReal(parameterKey::sliceThickness, 0.0), limits.sliceThicknessMin,
                                         limits.sliceThicknessMax);
    inputs.productOnBelt = withinLimits(reader.readReal(parameterKey::productOnBelt, 0.0), limits.productOnBeltMin,
                                        limits.productOnBeltMax);
}

// The message of the first identification check that fails, or none when all hold.
std::optional<Message> identificationFailure(const MachineProfile& profile, const KeyValueReader& reader)
{
    if (reader.readText(parameterKey::programName, "") != profile.programName)
        return Message::wrongProgramName;
    if (reader.readText(parameterKey::programVersion, "") != profile.programVersion)
        return Message::wrongProgramVersion;
    if (reader.readText(parameterKey::machineType, "") != profile.machineType)
        return Message::wrongMachineType;
    if (reader.readInteger(parameterKey::gearRatio, 0) != profile.gearRatio)
        return Message::wrongGearRatio;
    return std::nullopt;
}

} // namespace

void saveParameters(const CalculatorState& state, const Dialogs& dialogs)
{
    if (state.noBeltSpeed != 0) {
        dialogs.showMessage(captionText(state), messageText(Message::noBeltSpeedSaving));
        return;
    }
    const QString chosen = dialogs.chooseSaveFile(
        parameterFileRequest(state, "Speichere Einstellungen in Datei / Save Parameters to File"));

    // Only the file name loses the extension; folders on the way keep their
    // names. Qt's dialogs separate folders by "/" on every platform.
    const QString extension = QLatin1Char('.') + QString::fromStdString(state.machineType);
    const qsizetype nameStart = chosen.lastIndexOf(QLatin1Char('/')) + 1;
    // Every occurrence, left to right; text a removal joins is not searched again.
    const QString name = chosen.mid(nameStart).remove(extension);
    if (name.isEmpty())
        return;
    const QString basePath = chosen.left(nameStart) + name;

    // What the operator is asked about is what gets replaced, or nothing.
    const SaveDecision decision = decideSave(basePath + extension);
    if (decision.nameTaken && !dialogs.askYesNo(captionText(state), messageText(Message::fileExists)))
        return;
    switch (writeParameterFile(state, decision)) {
    case SaveOutcome::saved:
        break;
    case SaveOutcome::notSaved:
        dialogs.showMessage(captionText(state), messageText(Message::parameterFileNotSaved));
        break;
    case SaveOutcome::savedUnconfirmed:
        dialogs.showMessage(captionText(state), messageText(Message::parameterFileUnconfirmed));
        break;
    case SaveOutcome::damaged:
        dialogs.showMessage(captionText(state), messageText(Message::parameterFileDamaged));
        break;
    }
}

bool loadParameters(CalculatorState& state, const Dialogs& dialogs)
{
    const QString path = dialogs.chooseOpenFile(
        parameterFileRequest(state, "Lade Einstellungen aus Datei / Load Parameters from File"));
    return loadParameterFile(state, path, dialogs);
}

bool loadParameterFile(CalculatorState& state, const QString& path, const Dialogs& dialogs)
{
    if (path.isEmpty())
        return false;

    KeyValueReader reader;
    reader.open(path, parameterKey::all);
    const std::optional<Message> failure = identificationFailure(state, reader);
    if (failure)
        dialogs.showMessage(captionText(state), messageText(*failure));
    else
        takeOverInputs(state, state, state, reader);
    reader.close();

    initDisplayTexts(state);
    state.sliceTenths = sliderTenths(state.sliceThicknessText);
    state.productTenths = sliderTenths(state.productOnBeltText);
    return true;
}
