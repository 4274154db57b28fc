#pragma once

#include <functional>

class QString;
class QWidget;

// Lets the operator drop one parameter file (a local file whose name ends in
// ".RZ10", any letter case) on the window; anything else is not taken. The
// fields take no drops of their own, so a path never lands in one as text.
void acceptParameterFileDrops(QWidget* window, const QString& extension,
                              std::function<void(const QString& path)> onDrop);
