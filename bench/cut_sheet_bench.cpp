// The whole printed page: the sheet drawn into a PDF held in memory, as the
// print command does for a printer (CUPS jobs on Linux are PDF too).
#include "core/calculator_state.h"
#include "core/recalculate.h"
#include "print/cut_sheet.h"
#include "sample_panel.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

void BM_CutSheetIntoPdf(benchmark::State& bench)
{
    CalculatorState state;
    initCalculatorState(state);
    recalculate(state);
    const QImage panel = samplePanel::picture();
    const CutSheetStamps stamps = cutSheetStamps(dateValueOf(2016, 4, 21, 9, 5, 3));
    qint64 bytes = 0;
    for (auto _ : bench) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(static_cast<int>(bench.range(0)));
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                             QPageLayout::Point));
            if (!paintCutSheet(writer, state, panel, stamps))
                bench.SkipWithError("painting could not begin");
        }
        bytes = pdf.size();
        benchmark::DoNotOptimize(bytes);
    }
    bench.counters["pdf_bytes"] = static_cast<double>(bytes);
}
// 600 per inch as the layout, 1200 as the print command's printer.
BENCHMARK(BM_CutSheetIntoPdf)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
