#pragma once

#include <QImage>

#include <cstdint>

class QApplication;

// The look the manual's pictures are taken in, whatever the machine that
// builds them: Qt's Fusion style, the profile's Arial (Liberation Sans, from
// fonts-liberation) as the window's own font, and a light or a dark palette.
void useManualAppearance(QApplication& application, bool dark);

// The main window as the program builds it, at its real size, showing the
// results of the start-up inputs and the documents button on, as after a
// plain install.
QImage mainWindowPicture();

// The cut sheet of the start-up inputs, painted by the print code onto an A4
// page of 100 dots per inch, stamped with the given moment (seconds since
// 1970, UTC).
QImage cutSheetPicture(std::int64_t moment);
