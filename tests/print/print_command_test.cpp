/*
 * Runs the print command against a scripted operator and clock, and judges it by the order of its
 * calls, the messages it showed and the file it left. A test prepares the calculator state, gives
 * the script a dialog answer that turns the printer into a PDF writer, and calls print. Message,
 * dialog and clock calls land in one shared log, so their order can be compared as a single list.
 * Finished sheets are read back with the Poppler tools, and rows are looked for relative to the
 * paint area the printer had once the dialog was answered.
 */
#include "pdf_reading.h"
#include "private_tmpfs.h"
#include "sheet_expectations.h"
#include "test_files.h"

#include "core/calculator_state.h"
#include "core/date_stamp.h"
#include "print/print_command.h"
#include "sample_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const refusal = "Keine Bandgeschwindigkeit - Druck abgebrochen / No Beltspeed - Print aborted";
// One second before the year changes, so a stamp taken too late differs in day, month, year and
// time alike.
const DateValue lastSecondOf2016 = dateValueOf(2016, 12, 31, 23, 59, 59);

// Scripted operator and clock; records what the command asked, in order.
struct ScriptedPrinting {
    std::vector<std::string> log;
    std::vector<std::pair<std::string, std::string>> messages;
    // Must be set before print wherever the dialog may run: calling an empty std::function throws.
    std::function<bool(QPrinter&)> dialogAnswer;

    // What the dialog was handed, read before the answer, except for the paint area, which is read
    // after it.
    struct SeenPrinter {
        int copies = 0;
        QString docName;
        QString printerName;
        QPointF paintTopLeft;
    } seen;

    Dialogs dialogs()
    {
        // The callbacks point back into this object, so it must outlive the Dialogs it hands out.
        // print keeps to that by making a new set for each call.
        Dialogs d;
        d.showMessage = [this](const std::string& title, const std::string& text) {
            log.push_back("message");
            messages.emplace_back(title, text);
        };
        d.runPrintDialog = [this](QPrinter& printer) {
            log.push_back("dialog");
            // Read before the answer runs, because the answer changes the printer and would hide
            // what the command had prepared.
            seen.copies = printer.copyCount();
            seen.docName = printer.docName();
            seen.printerName = printer.printerName();
            const bool confirmed = dialogAnswer(printer);
            // Read after the answer: the output format and resolution it sets can move the
            // margins, and the rows are placed from the final ones.
            seen.paintTopLeft = printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
            return confirmed;
        };
        return d;
    }

    // The first reading is the command's moment; a later one would be the new year.
    std::function<DateValue()> clock()
    {
        return [this] {
            log.push_back("clock");
            // The entry just added counts, so a size of 1 means the clock was the very first call.
            // If the dialog came first the size would be 2, and the sheet would carry the 2017
            // stamp.
            return log.size() == 1 ? lastSecondOf2016 : dateValueOf(2017, 1, 1, 0, 0, 1);
        };
    }

    void print(const CalculatorState& state) { printCutSheet(state, samplePanel::picture(), dialogs(), clock()); }
};

// Gives each test its own folder, a start-up state and an unused script. Tests that go through
// several cases reset the state or script themselves, since the fixture is set up only once per
// test.
class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        initCalculatorState(state);
        pdfPath = folder.filePath("sheet.pdf");
    }

    // The operator's choice of a printer: here a PDF file, at a resolution.
    std::function<bool(QPrinter&)> choosePdf(int resolution, bool confirm)
    {
        // The path is read through this when the dialog runs, so a test may change pdfPath up to
        // the call of print. The printer is set up even when the answer is no, so a command that
        // ignored the refusal would leave a file to be found.
        return [this, resolution, confirm](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            printer.setResolution(resolution);
            return confirm;
        };
    }

    QTemporaryDir folder;
    CalculatorState state;
    QString pdfPath;
    ScriptedPrinting script;
};

// Ten blades of 148 mm at the start-up knife speed need a belt far beyond its maximum.
void giveNoBeltSpeed(CalculatorState& state)
{
    // Number and text are set together, as the state holds both. For scale: at start-up 2 blades
    // of 5 mm give 34 and 3 blades give 51, so 10 blades of 148 mm, 148 times the start-up feed,
    // would need about 5032.
    state.bladeCount = 10;
    state.bladeCountText = "10";
    state.sliceThickness = 148;
    state.sliceThicknessText = "148";
}

// The refusal goes by the inputs, also before the window has computed the
// flag (the inputs loaded or typed, the results not yet shown).
TEST_F(PrintCommandTest, WithoutBeltSpeedOnlyTheRefusalIsShown)
{
    for (const bool flagComputed : {true, false}) {
        SCOPED_TRACE(flagComputed ? "flag computed" : "flag not yet computed");
        initCalculatorState(state);
        giveNoBeltSpeed(state);
        state.noBeltSpeed = flagComputed ? 1 : 0;
        // Clears log and messages of the case before, and the dialog answer with them, which is
        // why the answer is set again afterwards.
        script = ScriptedPrinting();
        // The operator would confirm, so a dialog shown by mistake would print a file and fail the
        // last check too.
        script.dialogAnswer = choosePdf(600, true);
        script.print(state);

        // The whole log is this one entry: the refusal comes before the clock is read and before a
        // dialog opens.
        EXPECT_EQ(script.log, std::vector<std::string>{"message"});
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].first, "Tranchex RZ10 V1.1b");
        EXPECT_EQ(script.messages[0].second, refusal);
        EXPECT_FALSE(QFileInfo::exists(pdfPath));
    }
}

// A flag left over from earlier inputs does not refuse inputs that have a belt speed.
TEST_F(PrintCommandTest, LeftOverRefusalFlagDoesNotStopAPrintableSheet)
{
    // The other inputs are the start-up ones from SetUp, which do give a belt speed, so the flag
    // is the only thing that speaks against printing.
    state.noBeltSpeed = 1;
    script.dialogAnswer = choosePdf(600, true);
    script.print(state);

    EXPECT_EQ(script.log, (std::vector<std::string>{"clock", "dialog"}));
    EXPECT_TRUE(script.messages.empty());
    EXPECT_TRUE(QFileInfo::exists(pdfPath));
}

// Right after start-up the window's capacity still reads "0" and its belt
// speed is the profile's; the sheet shows what the inputs give.
TEST_F(PrintCommandTest, SheetShowsTheResultsOfTheInputsNotTheWindowsLastTexts)
{
    // Both cases leave the computed results as initCalculatorState set them; only inputs are
    // changed. Three blades instead of two raise belt speed and capacity by half: 34 to 51, and
    // 1418 to 2127 kg/h.
    const struct {
        const char* name;
        void (*change)(CalculatorState&);
        ExpectedRow bladeRow;
        ExpectedRow productRow;
        ExpectedRow beltSpeed;
    } cases[] = {
        {"start-up",
         [](CalculatorState&) {},
         {250, 920, "Klingenanzahl / Quantity of Blades: 2 St\u00fcck/Pieces"},
         {250, 1220, "Produkt auf dem Band / Product on the Belt: 4 kg/m   (~1418 kg/h)"},
         {1010, 2330, "34"}},
        // 5 mm x 3 blades at 75 %: belt speed 51, 2127 kg/h.
        {"three blades, not yet computed",
         [](CalculatorState& s) {
             s.bladeCount = 3;
             s.bladeCountText = "3";
         },
         {250, 920, "Klingenanzahl / Quantity of Blades: 3 St\u00fcck/Pieces"},
         {250, 1220, "Produkt auf dem Band / Product on the Belt: 4 kg/m   (~2127 kg/h)"},
         {1010, 2330, "51"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        initCalculatorState(state);
        c.change(state);
        script = ScriptedPrinting();
        script.dialogAnswer = choosePdf(600, true);
        script.print(state);

        QString error;
        const std::vector<PdfTextRun> runs = readTextRuns(pdfPath, error);
        ASSERT_FALSE(runs.empty()) << error.toStdString();
        const QPointF topLeft = script.seen.paintTopLeft;
        expectRowOnPage(runs, c.bladeRow, topLeft);
        expectRowOnPage(runs, c.productRow, topLeft);
        expectRowOnPage(runs, c.beltSpeed, topLeft);
        // The knife speed is an input that neither case changes, so it reads the same in both.
        expectRowOnPage(runs, {2220, 2330, "75"}, topLeft);
    }
}

TEST_F(PrintCommandTest, CancelledDialogPrintsNothingAndSaysNothing)
{
    script.dialogAnswer = choosePdf(600, false);
    script.print(state);

    // A message would show up in the log as well, so this list also proves that nothing was said.
    EXPECT_EQ(script.log, (std::vector<std::string>{"clock", "dialog"}));
    EXPECT_FALSE(QFileInfo::exists(pdfPath));
}

TEST_F(PrintCommandTest, DialogGetsAFreshDefaultPrinterForOneCopyOfTheNamedJob)
{
    script.dialogAnswer = choosePdf(600, false);
    script.print(state);

    EXPECT_EQ(script.seen.copies, 1);
    EXPECT_EQ(script.seen.docName.toStdString(), "Tranchex RZ10 V1.1b");
    // Compared with the system's own answer, so the test does not depend on which printers a
    // machine has.
    EXPECT_EQ(script.seen.printerName.toStdString(), QPrinterInfo::defaultPrinterName().toStdString());
}

// A 300-dpi printer still gets the whole sheet on its page, stamped with the
// moment of the command even when the dialog is confirmed in the new year.
TEST_F(PrintCommandTest, ConfirmedDialogPrintsOnePageStampedBeforeTheDialog)
{
    state.beltSpeedText = "         34";
    state.knifeSpeedText = "         75";
    script.dialogAnswer = choosePdf(300, true);
    script.print(state);

    EXPECT_EQ(script.log, (std::vector<std::string>{"clock", "dialog"}));
    const ToolRun info = runPoppler("pdfinfo", {pdfPath});
    ASSERT_TRUE(info.ok) << info.error.toStdString();
    // The title comes from the job name the command gave the printer.
    EXPECT_TRUE(info.output.contains("Title:           Tranchex RZ10 V1.1b\n")) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains("Pages:           1\n")) << info.output.toStdString();

    QString error;
    const std::vector<PdfTextRun> runs = readTextRuns(pdfPath, error);
    ASSERT_FALSE(runs.empty()) << error.toStdString();
    const QPointF topLeft = script.seen.paintTopLeft;
    expectRowOnPage(runs, {250, 5720, "Erstellt / Created: 31.12.2016 / 12/31/2016     -     23:59:59"}, topLeft);
    expectRowOnPage(runs, {1010, 2330, "34"}, topLeft);
    expectRowOnPage(runs, {2220, 2330, "75"}, topLeft);
    expectRowOnPage(runs, fixedRows().back(), topLeft);
    // The exact count catches a row that is missing or printed twice, beyond the four rows looked
    // up above.
    EXPECT_EQ(runs.size(), 24u);
}

// Print to File writes the whole PDF or nothing: an existing file keeps its
// bytes, no temporary file is left, and the operator is told.
TEST_F(PrintCommandTest, PdfThatCannotBeSavedKeepsTheOldFileAndSaysSo)
{
    const std::string oldPdf = "%PDF-1.4 an earlier sheet\n";
    const struct {
        const char* name;
        QString target;
        bool fullDisk;
    } cases[] = {
        {"folder does not exist", "missing-folder/sheet.pdf", false},
        {"link to a FIFO", "link.pdf", false},
        {"full disk", "sheet.pdf", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Declared after dir and so destroyed before it, while the folder still exists.
        PrivateTmpfs disk(dir.path());
        // Only the full disk needs the mount. That case stands last, so the other two have been
        // checked by the time the test is skipped.
        if (c.fullDisk && !disk.mounted)
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        ASSERT_TRUE(writeBytes(dir.filePath("sheet.pdf"), oldPdf));
        ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link("fifo", dir.filePath("link.pdf")));
        // Filled last: the old sheet, the FIFO and the link must be in place while there is still
        // room for them.
        if (c.fullDisk)
            fillDisk(dir.filePath("filler"));
        pdfPath = dir.filePath(c.target);
        script = ScriptedPrinting();
        script.dialogAnswer = choosePdf(600, true);

        script.print(state);

        // Exactly one message, and an assertion that ends the test, because the next lines read
        // the first entry.
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].first, "Tranchex RZ10 V1.1b");
        EXPECT_EQ(script.messages[0].second, "Druckdatei konnte nicht gespeichert werden! / Printfile could not be "
                                             "saved!\r\rDruck abgebrochen! / Print aborted!");
        EXPECT_EQ(readBytes(dir.filePath("sheet.pdf")), oldPdf);
        struct stat fifo {};
        ASSERT_EQ(::lstat(QFile::encodeName(dir.filePath("fifo")).constData(), &fifo), 0);
        EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
        // Hidden is needed to see temporary files whose names begin with a dot, and System to see
        // the FIFO; a plain listing would leave both out.
        QStringList left = QDir(dir.path())
                               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Present only in the full-disk case; elsewhere this removes nothing.
        left.removeOne("filler");
        EXPECT_EQ(left.join(' ').toStdString(), "fifo link.pdf sheet.pdf");
    }
}

// A link that climbs ("..") from a folder reached through a linked folder
// climbs from where the link really lies, as the system resolves it.
TEST_F(PrintCommandTest, PdfThroughALinkedFolderGoesToTheFileTheSystemFinds)
{
    // The path d/sub/P.pdf leads to real/a/b/P.pdf, whose target ../target.pdf is then
    // real/a/target.pdf. Read as text, the same climb from d/sub would end at d/target.pdf, so a
    // file lies there that must keep its bytes.
    ASSERT_TRUE(QDir(folder.path()).mkpath("real/a/b"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("d"));
    ASSERT_TRUE(writeBytes(folder.filePath("real/a/target.pdf"), "OLD-TARGET\n"));
    ASSERT_TRUE(writeBytes(folder.filePath("d/target.pdf"), "UNRELATED-FILE\n"));
    ASSERT_TRUE(QFile::link("../target.pdf", folder.filePath("real/a/b/P.pdf")));
    ASSERT_TRUE(QFile::link("../real/a/b", folder.filePath("d/sub")));
    pdfPath = folder.filePath("d/sub/P.pdf");
    script.dialogAnswer = choosePdf(600, true);

    script.print(state);

    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(readBytes(folder.filePath("d/target.pdf")), "UNRELATED-FILE\n");
    EXPECT_TRUE(QFileInfo(folder.filePath("real/a/b/P.pdf")).isSymLink());
    // The old content was no PDF, so a page count here can only come from the new sheet.
    const ToolRun info = runPoppler("pdfinfo", {folder.filePath("real/a/target.pdf")});
    ASSERT_TRUE(info.ok) << info.error.toStdString();
    EXPECT_TRUE(info.output.contains("Pages:           1\n")) << info.output.toStdString();
}

TEST_F(PrintCommandTest, PdfReplacesAnExistingFileWhole)
{
    // The old bytes are a bare header without pages, so the single page reported below belongs to
    // the new sheet.
    ASSERT_TRUE(writeBytes(pdfPath, "%PDF-1.4 an earlier sheet\n"));
    script.dialogAnswer = choosePdf(600, true);
    script.print(state);

    EXPECT_TRUE(script.messages.empty());
    const ToolRun info = runPoppler("pdfinfo", {pdfPath});
    ASSERT_TRUE(info.ok) << info.error.toStdString();
    EXPECT_TRUE(info.output.contains("Pages:           1\n")) << info.output.toStdString();
}

} // namespace
