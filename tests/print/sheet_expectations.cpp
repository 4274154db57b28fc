/*
 * Compares the text runs read from a printed PDF with the rows the sheet should have. Expected
 * places are given in sheet units and are turned into points with the scale and the corner of the
 * printable area; runAt then looks for a run at that spot. expectRowsOnPage builds on
 * expectRowOnPage and adds the reverse check, that no run lies elsewhere.
 */
#include "sheet_expectations.h"

#include <cmath>

namespace {

// Positions within half a point (about four units) of their place.
constexpr double placeTolerance = 0.5;

// The reader's word box is the font's ascent plus descent, 2288/2048 em.
double boxHeightPoints(Size size, double scale)
{
    const double emUnits = size == Size::large ? 133.0 : 67.0;
    // Large at scale 1: 133 / 8.333 gives an em of 15.96 pt, times 1.117 a box of 17.83 pt; medium
    // gives 8.98 pt.
    return scale * emUnits / unitsPerPoint * 2288.0 / 2048.0;
}

// The result points into runs, so it lasts no longer than that vector; null means that no run
// starts there.
const PdfTextRun* runAt(const std::vector<PdfTextRun>& runs, const ExpectedRow& row, QPointF paintTopLeft, double scale)
{
    // With the corner at (0, 0) and scale 1, x 250 becomes 30 pt; at scale 0.5 it becomes 15 pt.
    const double x = paintTopLeft.x() + scale * row.x / unitsPerPoint;
    const double y = paintTopLeft.y() + scale * row.y / unitsPerPoint;
    for (const PdfTextRun& run : runs)
        if (std::abs(run.xMin - x) < placeTolerance && std::abs(run.yMin - y) < placeTolerance)
            return &run;
    return nullptr;
}

} // namespace

std::vector<ExpectedRow> fixedRows()
{
    const std::string rule(58, '_');
    std::vector<ExpectedRow> rows = {
        {250, 20, "SCHNITTBLATT / CUTSHEET"},
        {2550, 20, "Tranchex RZ10 V1.1b"},
        {250, 320, "VELTAR-Maschinentyp / VELTAR-Machine-Type: RZ10 (i=28)"},
        {250, 1520, rule},
        {250, 1820, "Bitte Maschine wie folgt einstellen / Please configure machine as follows:"},
        {250, 3120, "Zus\u00e4tzliche Informationen / Additional Information:"},
        {100, 3310, "<"},
        {250, 3420, rule},
        {250, 3720, rule},
        {250, 4020, rule},
        {250, 4320, rule},
        {250, 4620, rule},
        {250, 4920, rule},
        {250, 5220, rule},
        {250, 6020, "Unterschrift / Signature: ________________________________"},
        {250, 6420, "VELTAR Maschinenbau GmbH, Schneidweg 12, 12345 Musterstadt (Germany)", Size::medium},
        {250, 6520, "Tel. +49 1234 56789-0, FAX +49 1234 56789-99", Size::medium},
        {250, 6620, "Email: info@veltar.example, Internet: https://www.veltar.example", Size::medium},
    };
    return rows;
}

void expectRowOnPage(const std::vector<PdfTextRun>& runs, const ExpectedRow& expected, QPointF paintTopLeft,
                     double scale)
{
    const PdfTextRun* run = runAt(runs, expected, paintTopLeft, scale);
    // A failed ASSERT leaves just this function, so the null run is not read and the caller goes
    // on with its next row.
    ASSERT_NE(run, nullptr) << "nothing at (" << expected.x << ", " << expected.y << "), expected \"" << expected.text
                            << "\"";
    EXPECT_EQ(run->text, expected.text) << "at (" << expected.x << ", " << expected.y << ")";
    EXPECT_NEAR(run->height, boxHeightPoints(expected.size, scale), 0.05)
        << "font height of \"" << expected.text << "\"";
}

void expectRowsOnPage(const std::vector<PdfTextRun>& runs, const std::vector<ExpectedRow>& expected,
                      QPointF paintTopLeft, double scale)
{
    for (const ExpectedRow& row : expected)
        expectRowOnPage(runs, row, paintTopLeft, scale);
    // Nothing else is written on the page.
    EXPECT_EQ(runs.size(), expected.size());
    for (const PdfTextRun& run : runs) {
        bool wanted = false;
        for (const ExpectedRow& row : expected)
            wanted = wanted || runAt({run}, row, paintTopLeft, scale) != nullptr;
        EXPECT_TRUE(wanted) << "unexpected \"" << run.text << "\" at " << run.xMin << ", " << run.yMin << " pt";
    }
}
