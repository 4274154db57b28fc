#pragma once

#include <QFont>
#include <QStringList>

// The largest size of the font, at most its own, at which every line fits.
QFont fittedFont(QFont font, const QStringList& lines, int width);
