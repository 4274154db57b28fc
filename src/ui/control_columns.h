#pragma once

#include "ui/controls.h"

#include <Qt>

class QFrame;
class QWidget;

// What the control table's columns mean as Qt settings.

Qt::Alignment alignmentOf(TextAlign align);

void setBorder(QFrame* frame, Border border);

bool startsEnabled(Enabled enabled, bool infoFolderReadable);

// What assistive technology announces: a field's label, else the caption
// Qt reads itself, else the tooltip; the tooltip and the range describe it.
void setAccessibleTexts(QWidget* widget, const ControlDescriptor& row);
