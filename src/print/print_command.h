#pragma once

#include "core/calculator_state.h"
#include "core/date_stamp.h"
#include "platform/dialogs.h"

#include <functional>

class QImage;

// The print command: refusal without a belt speed, creation stamp from
// readClock, print dialog, then one page. The refusal and the sheet go by the
// results of the state's current inputs, computed afresh; the state itself
// is left unchanged.
void printCutSheet(const CalculatorState& windowState, const QImage& panelPicture, const Dialogs& dialogs,
                   const std::function<DateValue()>& readClock = currentDate);
