#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>

struct FontSetting;

// The profile's colours and fonts as Qt draws them, for the window and the
// cut sheet alike.

QColor qColour(std::int32_t packed);

// A font height in points as whole pixels at the given pixels per inch.
int fontPixelHeight(int points, double pixelsPerInch);

// The profile's face, at its point size converted with pixelsPerInch, bold as
// set and otherwise plain. Where the face is missing, fontconfig picks a sans
// serif font instead.
QFont qFont(const FontSetting& setting, double pixelsPerInch);
