#pragma once

#include "platform/dialogs.h"

class QWidget;

// The real dialogs and message boxes, modal to the given window.
Dialogs qtDialogs(QWidget* parent);
