#pragma once

// What the printed sheet must say, written out in full, shared by the
// drawing tests and the print command tests.

#include "pdf_reading.h"

#include <gtest/gtest.h>

#include <QMarginsF>

#include <string>
#include <vector>

enum class Size { large, medium };

struct ExpectedRow {
    int x; // sheet units from the top left of the printable area
    int y;
    std::string text; // UTF-8
    Size size = Size::large;
};

// The rows that do not depend on the inputs, with the start-up profile.
std::vector<ExpectedRow> fixedRows();

// Checks that exactly the expected rows are on the page, each at its place
// (the top left of the printable area being at paintTopLeft points) and
// each in its font height, 133 or 67 units; on a sheet shrunk by scale,
// places and heights are that much smaller, seen from paintTopLeft.
void expectRowsOnPage(const std::vector<PdfTextRun>& runs, const std::vector<ExpectedRow>& expected,
                      QPointF paintTopLeft, double scale = 1.0);

// One row, which must be on the page at its place.
void expectRowOnPage(const std::vector<PdfTextRun>& runs, const ExpectedRow& expected, QPointF paintTopLeft,
                     double scale = 1.0);
