#include "params/parameter_commands.h"

#include "core/calculator_state.h"
#include "core/clamp.h"
#include "core/conversions.h"
#include "core/event_type.h"
#include "core/input_rules.h"
#include "params/key_value_reader.h"
#include "params/parameter_file.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

const char* const noBeltSpeedMessage =
    "Keine Bandgeschwindigkeit - Speicherung abgebrochen / No Beltspeed - Saving aborted";
const char* const fileExistsQuestion = u8"Datei existiert bereits / File still exists\r\rüberschreiben? / overwrite?";
const char* const notSavedMessage = "Einstellungsdatei konnte nicht gespeichert werden! / Parameterfile could not be "
                                    "saved!\r\rSpeicherung abgebrochen! / Saving aborted!";
// The new file stands, so nothing was aborted; saved again, it is synced again.
const char* const savedUnconfirmedMessage =
    u8"Einstellungsdatei gespeichert, aber die Ablage auf dem Datenträger ist nicht bestätigt! / Parameterfile "
    u8"saved, but its storage on disk is not confirmed!\r\rBitte erneut speichern! / Please save again!";
// Written in place and cut short: what stood before is gone too.
const char* const damagedMessage =
    u8"Einstellungsdatei unvollständig geschrieben, ihr alter Inhalt ist verloren! / Parameterfile written "
    u8"incompletely, its old content is lost!\r\rBitte erneut speichern! / Please save again!";
const char* const loadingAborted =
    "\r\rLaden der Einstellungsdatei abgebrochen! / Loading of the Parameterfile aborted!";

FileDialogRequest parameterFileRequest(const CalculatorState& state, const std::string& action)
{
    return {captionText(state) + ": " + action, QString(), "RZ-TX-File (*." + state.machineType + ")"};
}

// Left to right, non-overlapping; text joined by a removal is not searched again.
QString removeAll(const QString& text, const QString& part)
{
    QString result;
    qsizetype from = 0;
    for (qsizetype hit = text.indexOf(part); hit >= 0; hit = text.indexOf(part, from)) {
        result += QStringView(text).mid(from, hit - from);
        from = hit + part.size();
    }
    result += QStringView(text).mid(from);
    return result;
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

void takeOverInputs(CalculatorState& state, const KeyValueReader& reader)
{
    state.knifeSpeed = reader.readInteger(parameterKey::knifeSpeed, 0);
    state.sliceThickness = reader.readReal(parameterKey::sliceThickness, 0.0);
    state.bladeCount = reader.readInteger(parameterKey::bladeCount, 0);
    state.productOnBelt = reader.readReal(parameterKey::productOnBelt, 0.0);

    // A hand-edited file must not put values beyond the limits into the
    // window or onto a cut sheet. The integer handlers clamp the number a
    // field would show; their texts are rebuilt after loading anyway.
    applyKnifeSpeedField(state, integerText(state.knifeSpeed), EventType::change);
    applyBladeCount(state, integerText(state.bladeCount), EventType::change);
    state.sliceThickness = withinLimits(state.sliceThickness, state.sliceThicknessMin, state.sliceThicknessMax);
    state.productOnBelt = withinLimits(state.productOnBelt, state.productOnBeltMin, state.productOnBeltMax);
}

// The message of the first identification check that fails, or "" when all hold.
std::string identificationFailure(const CalculatorState& state, const KeyValueReader& reader)
{
    if (reader.readText(parameterKey::programName, "") != state.programName)
        return std::string("Programmname nicht korrekt! / Programname not correct!") + loadingAborted;
    if (reader.readText(parameterKey::programVersion, "") != state.programVersion)
        return std::string("Programmversion nicht korrekt! / Programversion not correct!") + loadingAborted;
    if (reader.readText(parameterKey::machineType, "") != state.machineType)
        return std::string("RZ-Maschinentyp nicht korrekt! / RZ-Machine-Type not correct!") + loadingAborted;
    if (reader.readInteger(parameterKey::gearRatio, 0) != state.gearRatio)
        return std::string(u8"Getriebeübersetzung nicht korrekt! / Gear ratio not correct!") + loadingAborted;
    return {};
}

} // namespace

void saveParameters(const CalculatorState& state, const Dialogs& dialogs)
{
    if (state.noBeltSpeed != 0) {
        dialogs.showMessage(captionText(state), noBeltSpeedMessage);
        return;
    }
    const QString chosen = dialogs.chooseSaveFile(
        parameterFileRequest(state, "Speichere Einstellungen in Datei / Save Parameters to File"));

    // Only the file name loses the extension; folders on the way keep their
    // names. Qt's dialogs separate folders by "/" on every platform.
    const QString extension = QLatin1Char('.') + QString::fromStdString(state.machineType);
    const qsizetype nameStart = chosen.lastIndexOf(QLatin1Char('/')) + 1;
    const QString name = removeAll(chosen.mid(nameStart), extension);
    if (name.isEmpty())
        return;
    const QString basePath = chosen.left(nameStart) + name;

    // What the operator is asked about is what gets replaced, or nothing.
    const SaveDecision decision = decideSave(basePath + extension);
    if (decision.nameTaken && !dialogs.askYesNo(captionText(state), fileExistsQuestion))
        return;
    switch (writeParameterFile(state, decision)) {
    case SaveOutcome::saved:
        break;
    case SaveOutcome::notSaved:
        dialogs.showMessage(captionText(state), notSavedMessage);
        break;
    case SaveOutcome::savedUnconfirmed:
        dialogs.showMessage(captionText(state), savedUnconfirmedMessage);
        break;
    case SaveOutcome::damaged:
        dialogs.showMessage(captionText(state), damagedMessage);
        break;
    }
}

bool loadParameters(CalculatorState& state, const Dialogs& dialogs)
{
    const QString path = dialogs.chooseOpenFile(
        parameterFileRequest(state, "Lade Einstellungen aus Datei / Load Parameters from File"));
    if (path.isEmpty())
        return false;

    KeyValueReader reader;
    reader.open(path, parameterKey::all);
    const std::string failure = identificationFailure(state, reader);
    if (failure.empty())
        takeOverInputs(state, reader);
    else
        dialogs.showMessage(captionText(state), failure);
    reader.close();

    initDisplayTexts(state);
    state.sliceTenths = sliderTenths(state.sliceThicknessText);
    state.productTenths = sliderTenths(state.productOnBeltText);
    return true;
}
