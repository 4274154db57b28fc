#pragma once

#include "core/calculator_state.h"
#include "core/date_stamp.h"
#include "platform/dialogs.h"

#include <functional>

class QImage;

// The print command: refusal without a belt speed, creation stamp from
// readClock, print dialog, then one page. Changes nothing in the state.
void printCutSheet(const CalculatorState& state, const QImage& panelPicture, const Dialogs& dialogs,
                   const std::function<DateValue()>& readClock = currentDate);
