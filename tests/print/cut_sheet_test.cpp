/*
 * Paints the cut sheet and checks what arrives on the page. For each SheetCase the fixture writes
 * a PDF in SetUp, and the parameterised tests read that file back with outside tools: its text
 * runs, its image listing and a rendered crop of the panel picture. Places are given in sheet
 * units of 1/600 inch from the printable area's top left, whatever the PDF's resolution. A
 * separate test draws straight onto a QImage, where one unit is one pixel.
 */
#include "pdf_reading.h"
#include "sheet_expectations.h"

#include "core/calculator_state.h"
#include "core/date_stamp.h"
#include "print/cut_sheet.h"
#include "sample_panel.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One set of texts put into the state, together with the rows expected on paper. The digit counts
// must match the trimmed speed texts, because the expected width of the red cells is worked out
// from them.
struct SheetCase {
    const char* name;
    int resolution;      // of the PDF's device units
    double marginPoints; // around the printable area
    const char* sliceThicknessText;
    const char* bladeCountText;
    const char* productOnBeltText;
    const char* capacityText;
    const char* beltSpeedText;
    const char* knifeSpeedText;
    DateValue moment;
    std::vector<ExpectedRow> inputRows; // rows 4, 5, 6, 10, 11, 21
    int beltSpeedDigits;
    int knifeSpeedDigits;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.name; }

// The window's padded texts; on paper they stand without the blanks.
const SheetCase sheetCases[] = {
    {"LowResolution",
     300,
     12.0,
     "5",
     "2",
     "4",
     "         1234",
     "         34",
     "         75",
     dateValueOf(2016, 4, 21, 9, 5, 3),
     {
         {250, 620, "Schnittst\u00e4rke  / Slice-Thickness: 5 mm"},
         {250, 920, "Klingenanzahl / Quantity of Blades: 2 St\u00fcck/Pieces"},
         {250, 1220, "Produkt auf dem Band / Product on the Belt: 4 kg/m   (~1234 kg/h)"},
         {1010, 2330, "34"},
         {2220, 2330, "75"},
         {250, 5720, "Erstellt / Created: 21.04.2016 / 04/21/2016     -     09:05:03"},
     },
     2,
     2},
    {"HighResolution",
     1200,
     6.0,
     "12.5",
     "10",
     " 17.5 ",
     "          987",
     "        100",
     "         15",
     dateValueOf(2016, 12, 31, 23, 59, 59),
     {
         {250, 620, "Schnittst\u00e4rke  / Slice-Thickness: 12.5 mm"},
         {250, 920, "Klingenanzahl / Quantity of Blades: 10 St\u00fcck/Pieces"},
         {250, 1220, "Produkt auf dem Band / Product on the Belt: 17.5 kg/m   (~987 kg/h)"},
         {1010, 2330, "100"},
         {2220, 2330, "15"},
         {250, 5720, "Erstellt / Created: 31.12.2016 / 12/31/2016     -     23:59:59"},
     },
     3,
     2},
};

// Each test gets its own folder and a freshly painted PDF. A failed ASSERT in SetUp keeps the test
// body from running, so the bodies can rely on the file having been painted.
class CutSheetPdfTest : public ::testing::TestWithParam<SheetCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const SheetCase& sheet = GetParam();
        // The defaults come first and the case's texts replace six of them. Nothing is
        // recalculated afterwards, so the capacity and speeds print as given even where they don't
        // follow from the other inputs.
        initCalculatorState(state);
        state.sliceThicknessText = sheet.sliceThicknessText;
        state.bladeCountText = sheet.bladeCountText;
        state.productOnBeltText = sheet.productOnBeltText;
        state.capacityText = sheet.capacityText;
        state.beltSpeedText = sheet.beltSpeedText;
        state.knifeSpeedText = sheet.knifeSpeedText;

        pdfPath = folder.filePath("sheet.pdf");
        // The writer is local to SetUp, so it is gone before a test body opens the file.
        QPdfWriter writer(pdfPath);
        writer.setResolution(sheet.resolution);
        const QMarginsF margins(sheet.marginPoints, sheet.marginPoints, sheet.marginPoints, sheet.marginPoints);
        // The page layout has to be in place before painting begins, since it fixes the first
        // page's size and origin.
        ASSERT_TRUE(writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Point)));
        // Taken from the layout the writer really uses, in points from the page's edge; the tests
        // add it to the sheet's own coordinates.
        paintTopLeft = writer.pageLayout().paintRect(QPageLayout::Point).topLeft();
        ASSERT_TRUE(paintCutSheet(writer, state, samplePanel::picture(), cutSheetStamps(sheet.moment)));
    }

    // Sheet units from the page's edge.
    int pageUnits(double points) const { return static_cast<int>(std::lround(points * unitsPerPoint)); }

    // Removes the PDF and the rendered pictures when the fixture is destroyed.
    QTemporaryDir folder;
    CalculatorState state;
    QString pdfPath;
    QPointF paintTopLeft;
};

TEST_P(CutSheetPdfTest, RowsReadBackWithTheirTextsPlacesAndSizes)
{
    QString error;
    const std::vector<PdfTextRun> runs = readTextRuns(pdfPath, error);
    ASSERT_FALSE(runs.empty()) << error.toStdString();

    std::vector<ExpectedRow> expected = fixedRows();
    const auto& inputRows = GetParam().inputRows;
    expected.insert(expected.end(), inputRows.begin(), inputRows.end());
    // No scale is passed here, unlike for papers on which the sheet has to shrink: A4 portrait
    // takes it at full size.
    expectRowsOnPage(runs, expected, paintTopLeft);

    const ToolRun info = runPoppler("pdfinfo", {pdfPath});
    ASSERT_TRUE(info.ok) << info.error.toStdString();
    // The line break belongs to the match: without it, a count such as 10 would pass as well.
    EXPECT_TRUE(info.output.contains("Pages:           1\n")) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains("A4")) << info.output.toStdString();
}

TEST_P(CutSheetPdfTest, PanelPictureIsStoredLosslesslyAtThreeUnitsAPixel)
{
    QString error;
    const QStringList columns = onlyImageListing(pdfPath, error);
    // Stops here on an empty listing, because the fixed column numbers below would then be out of
    // range.
    ASSERT_FALSE(columns.isEmpty()) << error.toStdString();
    // Columns 3 and 4 are the stored width and height in pixels, so the picture must not have been
    // resampled for the PDF's resolution.
    EXPECT_EQ(columns[3], "1181");
    EXPECT_EQ(columns[4], "273");
    EXPECT_EQ(columns[8], "image") << "encoding; jpeg would be lossy";
    EXPECT_EQ(columns[9], "no") << "interpolation";
    // 1181 pixels over 3543 units of 1/600 inch.
    EXPECT_EQ(columns[12], "200");
    // Likewise downwards: 273 pixels over 819 units, or 1.365 inches, make 200 per inch.
    EXPECT_EQ(columns[13], "200");
}

// Renders the panel's area at 1200 per inch, two pixels per sheet unit
// (the reader interpolates pictures enlarged less than four times), and
// compares it with the picture, each pixel replicated into 3 by 3 units.
TEST_P(CutSheetPdfTest, PanelPictureAndDisplayValuesSitInPlace)
{
    // A margin of 12 points is 100 units, one of 6 points is 50.
    const int left = pageUnits(paintTopLeft.x());
    const int top = pageUnits(paintTopLeft.y());
    // Units of paper kept around the picture, so that the checks just outside its edges still fall
    // within the crop.
    const int border = 12;
    // With a 12-point margin this is 2 * (100 + 650 - 12) = 1476 pixels from the page's left edge.
    const int cropX = 2 * (left + 650 - border);
    const int cropY = 2 * (top + 2120 - border);
    // The -singlefile option leaves the page number out of the output name, so the result is
    // panel.png.
    const ToolRun render = runPoppler("pdftoppm",
                                      {"-r", "1200", "-x", QString::number(cropX), "-y", QString::number(cropY), "-W",
                                       QString::number(2 * (3543 + 2 * border)), "-H",
                                       QString::number(2 * (819 + 2 * border)), "-png", "-singlefile", pdfPath,
                                       folder.filePath("panel")});
    ASSERT_TRUE(render.ok) << render.error.toStdString();
    const QImage page(folder.filePath("panel.png"));
    ASSERT_FALSE(page.isNull());
    // Colour at half units of the sheet: (2x, 2y) is the top left of unit (x, y).
    auto atHalf = [&](int x2, int y2) {
        // Takes the crop's origin off again: the picture's corner, (1300, 4240) in half units,
        // lands on pixel (24, 24), twice the border.
        return page.pixelColor(2 * left + x2 - cropX, 2 * top + y2 - cropY).name().toStdString();
    };
    auto at = [&](int x, int y) { return atHalf(2 * x, 2 * y); };

    const QImage panel = samplePanel::picture();
    // Counts each wrong sample but reports the first five, so that a shifted picture doesn't flood
    // the log.
    int mismatches = 0;
    for (int py = 0; py < panel.height(); ++py) {
        for (int px = 0; px < panel.width(); ++px) {
            const QPoint pixel(px, py);
            if (samplePanel::beltSpeedDisplay.contains(pixel) || samplePanel::knifeSpeedDisplay.contains(pixel))
                continue; // checked below, with the values written into them
            const std::string colour = panel.pixelColor(pixel).name().toStdString();
            // A picture pixel covers 6 by 6 rendered ones. Sampling offsets 0 and 5 each way tests
            // its outermost pixels, so a shift of even half a unit shows wherever neighbouring
            // colours differ.
            const int x2 = 2 * (650 + 3 * px);
            const int y2 = 2 * (2120 + 3 * py);
            for (const QPoint corner : {QPoint(0, 0), QPoint(5, 0), QPoint(0, 5), QPoint(5, 5)})
                if (atHalf(x2 + corner.x(), y2 + corner.y()) != colour && ++mismatches <= 5)
                    ADD_FAILURE() << "picture pixel " << px << "," << py << " is " << colour << ", on paper "
                                  << atHalf(x2 + corner.x(), y2 + corner.y());
        }
    }
    EXPECT_EQ(mismatches, 0);

    // Paper right around the picture: it is 3543 by 819 units. (The reader
    // widens a picture by one of its own pixels at the right and bottom.)
    const std::string white = "#ffffff";
    // The picture's first row, one in between and its last: 2120 + 819 - 1 = 2938.
    for (int y : {2120, 2500, 2938}) {
        EXPECT_EQ(atHalf(2 * 650 - 1, 2 * y), white) << y;
        // The picture ends before 650 + 3543 = 4193. The + 1 skips the one rendered pixel by which
        // the reader may widen it.
        EXPECT_EQ(atHalf(2 * 4193 + 1, 2 * y), white) << y;
    }
    for (int x : {650, 2000, 4192}) {
        EXPECT_EQ(atHalf(2 * x, 2 * 2120 - 1), white) << x;
        EXPECT_EQ(atHalf(2 * x, 2 * 2939 + 1), white) << x;
    }

    // A red cell with white figures, the white display window around it.
    // Cell: the text's advance (digits of 1139/2048 em) by the line (2288/2048 em).
    const std::string red = "#ff0000";
    // Takes the value's top left in sheet units and the window in picture pixels. At a font height
    // of 133 units, two digits make a cell of 147 by 148 units and three digits one of 221 by 148,
    // fractions dropped.
    auto expectDisplayValue = [&](int x, int y, int digits, QRect window) {
        const int width = static_cast<int>(digits * 1139.0 / 2048.0 * 133.0);
        const int height = static_cast<int>(2288.0 / 2048.0 * 133.0);
        SCOPED_TRACE(testing::Message() << "value at " << x << "," << y);
        // The corners are sampled a unit or two inside the cell and the surroundings two units
        // outside, which leaves room for rounding at the edges.
        EXPECT_EQ(at(x + 1, y + 1), red);
        EXPECT_EQ(at(x + width - 2, y + 1), red);
        EXPECT_EQ(at(x + 1, y + height - 2), red);
        EXPECT_EQ(at(x + width - 2, y + height - 2), red);
        EXPECT_EQ(at(x - 2, y + 10), white);
        EXPECT_EQ(at(x + width + 2, y + 10), white);
        EXPECT_EQ(at(x + 10, y - 2), white);
        EXPECT_EQ(at(x + 10, y + height + 2), white);
        int figurePixels = 0;
        for (int v = y; v < y + height; ++v)
            for (int u = x; u < x + width; ++u)
                figurePixels += at(u, v) == white;
        // More than a tenth of the cell must be white, 2175 samples for two digits; an empty red
        // cell would pass the corner checks but fail here.
        EXPECT_GT(figurePixels, width * height / 10) << "white figures";
        // The whole cell lies in the picture's display window.
        EXPECT_TRUE(window.contains(
            QRect(QPoint((x - 650) / 3, (y - 2120) / 3), QPoint((x + width - 650) / 3, (y + height - 2120) / 3))));
    };
    // The value starts 360 by 210 units into the picture, which is picture pixel (120, 70); the
    // knife speed starts at pixel (523, 70).
    expectDisplayValue(1010, 2330, GetParam().beltSpeedDigits, samplePanel::beltSpeedDisplay);
    expectDisplayValue(2220, 2330, GetParam().knifeSpeedDigits, samplePanel::knifeSpeedDisplay);
}

// The case's name becomes part of the test's name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Resolutions, CutSheetPdfTest, ::testing::ValuesIn(sheetCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// On a raster device, where smoothing would show, the picture is replicated
// pixel for pixel: a 1-pixel checkerboard stays black and white.
TEST(CutSheetRasterTest, PanelPictureIsReplicatedWithoutSmoothing)
{
    CalculatorState state;
    initCalculatorState(state);
    const QImage panel = samplePanel::picture();
    // Only the picture's area of the sheet, with a border of paper.
    QImage area(3543 + 20, 819 + 20, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper has to be painted white first.
    area.fill(Qt::white);
    QPainter painter(&area);
    // Moves sheet position (650, 2120) to pixel (10, 10), leaving ten pixels of paper on each
    // side.
    painter.translate(-(650 - 10), -(2120 - 10));
    // The stamp's value doesn't matter: its row at 5720 lies far below this area, which ends at
    // 2949.
    drawCutSheet(painter, state, panel, cutSheetStamps(0));
    painter.end();

    int mismatches = 0;
    for (int py = 0; py < panel.height(); ++py)
        for (int px = 0; px < panel.width(); ++px) {
            const QPoint pixel(px, py);
            if (samplePanel::beltSpeedDisplay.contains(pixel) || samplePanel::knifeSpeedDisplay.contains(pixel))
                continue;
            for (int d = 0; d < 9; ++d) {
                // d runs through the 3 by 3 block row by row: d = 5 is the pixel two to the right
                // and one down.
                const QColor onSheet = area.pixelColor(10 + 3 * px + d % 3, 10 + 3 * py + d / 3);
                if (onSheet != panel.pixelColor(pixel) && ++mismatches <= 5)
                    ADD_FAILURE() << "picture pixel " << px << "," << py << " is "
                                  << panel.pixelColor(pixel).name().toStdString() << ", on the sheet "
                                  << onSheet.name().toStdString();
            }
        }
    EXPECT_EQ(mismatches, 0);
    // These two pixels touch the picture's corners diagonally from outside, so a picture drawn one
    // pixel too large or too far out would colour one of them.
    EXPECT_EQ(area.pixelColor(9, 9).name().toStdString(), "#ffffff");
    EXPECT_EQ(area.pixelColor(10 + 3543, 10 + 819).name().toStdString(), "#ffffff");
}

} // namespace
