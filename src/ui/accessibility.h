#pragma once

// Accessible interfaces where Qt's own do not serve a screen reader or voice
// control here: the window (a plain QWidget is a "filler"), the pictures (a
// QFrame that paints is a "frame"), the spin fields (Qt reads value and
// range from properties a bare QAbstractSpinBox lacks, and would step by
// writing the value) and the line edits (line_edit_accessible.h). Installed
// once, before the window is built.
void installAccessibility();
