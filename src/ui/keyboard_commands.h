#pragma once

struct MainWindow;

// The desktop's own keys for Save, Open and Print (Ctrl+S, Ctrl+O, Ctrl+P on
// most) press the window's buttons, and Enter or Return presses the focused
// button as Space does: the habit of Windows, where buttons outside a dialog
// take both.
void addKeyboardCommands(MainWindow& main);
