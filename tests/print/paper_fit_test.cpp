// The sheet on papers other than A4 portrait: shrunk uniformly towards the
// printable area's top left where it does not fit, untouched where it does.
#include "pdf_reading.h"
#include "sheet_expectations.h"

#include "core/calculator_state.h"
#include "core/date_stamp.h"
#include "core/recalculate.h"
#include "print/cut_sheet.h"
#include "sample_panel.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Which edge of the printable area the shrunk sheet reaches.
enum class Reaches { nothing, rightEdge, bottomEdge };

struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    QMarginsF margins; // points: left, top, right, bottom
    Reaches reaches;
};

const Paper papers[] = {
    {"A4Portrait", QPageSize::A4, QPageLayout::Portrait, {12, 12, 12, 12}, Reaches::nothing},
    {"LegalPortrait", QPageSize::Legal, QPageLayout::Portrait, {12, 12, 12, 12}, Reaches::nothing},
    {"LetterPortrait", QPageSize::Letter, QPageLayout::Portrait, {18, 9, 6, 12}, Reaches::bottomEdge},
    {"A5Portrait", QPageSize::A5, QPageLayout::Portrait, {12, 12, 12, 12}, Reaches::bottomEdge},
    // Wide side margins make the widest row, not the lowest, the limit.
    {"A5PortraitNarrow", QPageSize::A5, QPageLayout::Portrait, {36, 12, 36, 12}, Reaches::rightEdge},
    {"A4Landscape", QPageSize::A4, QPageLayout::Landscape, {12, 12, 12, 12}, Reaches::bottomEdge},
    {"LetterLandscape", QPageSize::Letter, QPageLayout::Landscape, {6, 18, 12, 9}, Reaches::bottomEdge},
};

struct PaperCase {
    Paper paper;
    int resolution;
    std::string name;
};

void PrintTo(const PaperCase& paperCase, std::ostream* out) { *out << paperCase.name; }

std::vector<PaperCase> paperCases()
{
    std::vector<PaperCase> cases;
    for (const Paper& paper : papers)
        for (int resolution : {300, 1200})
            cases.push_back({paper, resolution, std::string(paper.name) + "At" + std::to_string(resolution)});
    return cases;
}

// The start-up inputs with their results.
std::vector<ExpectedRow> inputRows()
{
    return {
        {250, 620, "Schnittst\u00e4rke  / Slice-Thickness: 5 mm"},
        {250, 920, "Klingenanzahl / Quantity of Blades: 2 St\u00fcck/Pieces"},
        {250, 1220, "Produkt auf dem Band / Product on the Belt: 4 kg/m   (~1418 kg/h)"},
        {1010, 2330, "34"},
        {2220, 2330, "75"},
        {250, 5720, "Erstellt / Created: 21.04.2016 / 04/21/2016     -     09:05:03"},
    };
}

const PdfTextRun* runWithText(const std::vector<PdfTextRun>& runs, const std::string& text)
{
    const auto found = std::find_if(runs.begin(), runs.end(), [&](const PdfTextRun& run) { return run.text == text; });
    return found == runs.end() ? nullptr : &*found;
}

class PaperFitTest : public ::testing::TestWithParam<PaperCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const Paper& paper = GetParam().paper;
        initCalculatorState(state);
        recalculate(state);

        pdfPath = folder.filePath("sheet.pdf");
        QPdfWriter writer(pdfPath);
        writer.setResolution(GetParam().resolution);
        ASSERT_TRUE(writer.setPageLayout(
            QPageLayout(QPageSize(paper.size), paper.orientation, paper.margins, QPageLayout::Point)));
        paintRect = writer.pageLayout().paintRect(QPageLayout::Point);
        ASSERT_TRUE(
            paintCutSheet(writer, state, samplePanel::picture(), cutSheetStamps(dateValueOf(2016, 4, 21, 9, 5, 3))));

        QString error;
        runs = readTextRuns(pdfPath, error);
        ASSERT_FALSE(runs.empty()) << error.toStdString();
        // The scale as the page shows it: rows 1 and 25 stand 6600 units apart.
        first = runWithText(runs, fixedRows().front().text);
        last = runWithText(runs, fixedRows().back().text);
        ASSERT_NE(first, nullptr) << "row 1 is missing";
        ASSERT_NE(last, nullptr) << "row 25 is missing";
        scale = (last->yMin - first->yMin) / (6600 / unitsPerPoint);
    }

    QTemporaryDir folder;
    CalculatorState state;
    QString pdfPath;
    QRectF paintRect; // points
    std::vector<PdfTextRun> runs;
    const PdfTextRun* first = nullptr;
    const PdfTextRun* last = nullptr;
    double scale = 0;
};

TEST_P(PaperFitTest, EveryRowIsOnThePrintableAreaInProportion)
{
    std::vector<ExpectedRow> expected = fixedRows();
    const std::vector<ExpectedRow> inputs = inputRows();
    expected.insert(expected.end(), inputs.begin(), inputs.end());
    // Each row's text, place and font height, all shrunk by one factor from the top left.
    expectRowsOnPage(runs, expected, paintRect.topLeft(), scale);

    // Across to the heading on the right, down to the last row: the same
    // ratio as on the layout, so nothing is squeezed one way only.
    const PdfTextRun* heading = runWithText(runs, "Tranchex RZ10 V1.1b");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR((heading->xMin - first->xMin) / (last->yMin - first->yMin), 2300.0 / 6600.0, 0.001);

    // One device pixel of rounding at most beyond the printable area.
    const double slack = 72.0 / GetParam().resolution;
    double right = 0;
    double bottom = 0;
    for (const PdfTextRun& run : runs) {
        SCOPED_TRACE(run.text);
        EXPECT_GE(run.xMin, paintRect.left() - slack);
        EXPECT_GE(run.yMin, paintRect.top() - slack);
        EXPECT_LE(run.xMax, paintRect.right() + slack);
        EXPECT_LE(run.yMin + run.height, paintRect.bottom() + slack);
        right = std::max(right, run.xMax);
        bottom = std::max(bottom, run.yMin + run.height);
    }

    // Shrunk only as far as the paper needs: the sheet then reaches one edge
    // (the widest row's cell or the lowest row's cell, as measured).
    const double reach = slack + 0.15;
    switch (GetParam().paper.reaches) {
    case Reaches::nothing:
        EXPECT_NEAR(scale, 1.0, 0.0005);
        break;
    case Reaches::rightEdge:
        EXPECT_LT(scale, 0.99);
        EXPECT_NEAR(right, paintRect.right(), reach) << "widest row";
        break;
    case Reaches::bottomEdge:
        EXPECT_LT(scale, 0.99);
        EXPECT_NEAR(bottom, paintRect.bottom(), reach) << "lowest row";
        break;
    }
}

// The picture shrinks by the rows' factor and stays in its place among them.
TEST_P(PaperFitTest, PanelPictureShrinksWithTheRows)
{
    QString error;
    const QStringList fields = onlyImageListing(pdfPath, error);
    ASSERT_FALSE(fields.isEmpty()) << error.toStdString();
    // 200 pixels per inch unshrunk (three units a pixel); the listing rounds.
    EXPECT_NEAR(fields[12].toDouble(), 200 / scale, 1.0);
    EXPECT_NEAR(fields[13].toDouble(), 200 / scale, 1.0);

    // The picture's grey, found on the rendered page, covers its shrunk place:
    // rows and columns mostly grey (antialiased text has a few grey pixels too).
    const int dpi = 100;
    const ToolRun render = runPoppler("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdfPath,
                                                   folder.filePath("page")});
    ASSERT_TRUE(render.ok) << render.error.toStdString();
    const QImage page(folder.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    auto pagePixels = [&](double pointsFromEdge) { return pointsFromEdge * dpi / 72.0; };
    auto atX = [&](int units) { return pagePixels(paintRect.left() + scale * units / unitsPerPoint); };
    auto atY = [&](int units) { return pagePixels(paintRect.top() + scale * units / unitsPerPoint); };
    // The reader's downsampling may shift the grey by a step or two.
    auto nearlyGrey = [](QColor c) {
        const QColor g = samplePanel::background;
        return std::abs(c.red() - g.red()) <= 2 && std::abs(c.green() - g.green()) <= 2
               && std::abs(c.blue() - g.blue()) <= 2;
    };
    std::vector<int> greyInRow(page.height());
    std::vector<int> greyInColumn(page.width());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (nearlyGrey(page.pixelColor(x, y))) {
                ++greyInRow[y];
                ++greyInColumn[x];
            }
    auto mostlyGrey = [](const std::vector<int>& counts, double length) {
        std::vector<int> at;
        for (int i = 0; i < static_cast<int>(counts.size()); ++i)
            if (counts[i] > 0.4 * length)
                at.push_back(i);
        return at;
    };
    const std::vector<int> rows = mostlyGrey(greyInRow, atX(650 + 3543) - atX(650));
    const std::vector<int> columns = mostlyGrey(greyInColumn, atY(2120 + 819) - atY(2120));
    ASSERT_FALSE(rows.empty());
    ASSERT_FALSE(columns.empty());
    const QRect grey(QPoint(columns.front(), rows.front()), QPoint(columns.back(), rows.back()));
    // Edge pixels mix with the paper around them.
    const double edge = 1.5;
    EXPECT_NEAR(grey.left(), atX(650), edge);
    EXPECT_NEAR(grey.top(), atY(2120), edge);
    EXPECT_NEAR(grey.right() + 1, atX(650 + 3543), edge);
    EXPECT_NEAR(grey.bottom() + 1, atY(2120 + 819), edge);
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperFitTest, ::testing::ValuesIn(paperCases()),
                         [](const auto& paramInfo) { return paramInfo.param.name; });

} // namespace
