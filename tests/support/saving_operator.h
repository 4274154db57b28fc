#pragma once

// The operator's side of a save through the save command: the messages it
// shows and an operator who chooses a file and answers Yes to every question.

#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "scripted_dialogs.h"

#include <QString>

#include <string>
#include <vector>

namespace savingOperator {

inline const std::string caption = "Tranchex RZ10 V1.1b";
inline const std::string notSaved = "Einstellungsdatei konnte nicht gespeichert werden! / Parameterfile could not be "
                                    "saved!\r\rSpeicherung abgebrochen! / Saving aborted!";
inline const std::string savedUnconfirmed =
    u8"Einstellungsdatei gespeichert, aber die Ablage auf dem Datenträger ist nicht bestätigt! / Parameterfile saved, "
    u8"but its storage on disk is not confirmed!\r\rBitte erneut speichern! / Please save again!";
inline const std::string fileExists = u8"Datei existiert bereits / File still exists\r\rüberschreiben? / overwrite?";

using Boxes = std::vector<ScriptedDialogs::Box>;

inline CalculatorState startState()
{
    CalculatorState state;
    initCalculatorState(state);
    return state;
}

// The operator chooses chosenPath and answers Yes to every question.
inline ScriptedDialogs saveAnsweringYes(const QString& chosenPath)
{
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = chosenPath;
    operatorAnswers.answerYes = true;
    saveParameters(startState(), operatorAnswers.dialogs());
    return operatorAnswers;
}

} // namespace savingOperator
