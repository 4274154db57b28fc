/*
 * Tests the layer below the save command: the exact bytes parameterFileBytes makes from a state,
 * and how writeParameterFile puts them on disk. The byte tests need no file. The write tests
 * prepare an old Test.RZ10, save over it and check outcome, content and folder listing, so that a
 * leftover temporary file shows up too. FileSizeLimit makes one of those writes fail.
 */
#include "core/calculator_state.h"
#include "params/parameter_file.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// Key order and CR LF are part of the expected format. With line ends the lines take 23 + 23 + 12
// + 13 + 11 + 18 + 17 + 18 = 135 bytes.
const std::string defaultFileBytes = "ProgrammName=Tranchex\r\n"
                                     "ProgrammVersion=V1.1b\r\n"
                                     "RZTyp=RZ10\r\n"
                                     "Getriebe=28\r\n"
                                     "Messer=75\r\n"
                                     "Schnittstaerke=5\r\n"
                                     "Klingenanzahl=2\r\n"
                                     "ProduktaufBand=4\r\n";

CalculatorState startState()
{
    CalculatorState state;
    initCalculatorState(state);
    return state;
}

TEST(ParameterFileBytesTest, DefaultsGiveTheExact135Bytes)
{
    EXPECT_EQ(parameterFileBytes(startState()), defaultFileBytes);
    EXPECT_EQ(defaultFileBytes.size(), 135u);
}

TEST(ParameterFileBytesTest, InputsAreWrittenAsTheirTexts)
{
    const struct {
        const char* name;
        void (*change)(CalculatorState&);
        std::string line;
    } cases[] = {
        {"slice 5.5", [](CalculatorState& s) { s.sliceThickness = 5.5; }, "Schnittstaerke=5.5"},
        {"slice 12.0", [](CalculatorState& s) { s.sliceThickness = 12.0; }, "Schnittstaerke=12"},
        {"slice 5.3 + 0.1", [](CalculatorState& s) { s.sliceThickness = 5.3 + 0.1; }, "Schnittstaerke=5.4"},
        {"product 4.7", [](CalculatorState& s) { s.productOnBelt = 4.7; }, "ProduktaufBand=4.7"},
        {"knife 100", [](CalculatorState& s) { s.knifeSpeed = 100; }, "Messer=100"},
        {"blades 10", [](CalculatorState& s) { s.bladeCount = 10; }, "Klingenanzahl=10"},
    };
    for (const auto& c : cases) {
        CalculatorState state = startState();
        c.change(state);
        const std::string bytes = parameterFileBytes(state);
        // The breaks on both sides make the whole line count, so "Messer=100" cannot match inside
        // a longer one. This works because no input stands on the first line.
        EXPECT_NE(bytes.find("\r\n" + c.line + "\r\n"), std::string::npos) << c.name << ": " << bytes;
    }
}

TEST(WriteParameterFileTest, ReplacesAnExistingFileCompletely)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Longer than the 135 new bytes, so a write without truncation would leave 365 of these
    // behind.
    ASSERT_TRUE(writeBytes(dir.filePath("Test.RZ10"), std::string(500, 'x')));

    EXPECT_EQ(writeParameterFile(startState(), dir.filePath("Test")), SaveOutcome::saved);

    EXPECT_EQ(readBytes(dir.filePath("Test.RZ10")), defaultFileBytes);
    EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{"Test.RZ10"});
}

// Lets files of this process grow only to a few bytes, so a write fails half
// way as on a full disk; root cannot get past it either.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // returns an error instead. Only the soft limit is lowered, so the destructor may raise it
    // again without special rights.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Lifts the limit before restoring the handler, so no write can meet the limit with the
    // default action in place.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active = false;

private:
    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
};

TEST(WriteParameterFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string oldBytes = "ProgrammName=Tranchex\r\nMesser=60\r\n";
    ASSERT_TRUE(writeBytes(dir.filePath("Test.RZ10"), oldBytes));

    // Starts as the opposite of the expected outcome, so only the call can make the check pass.
    SaveOutcome written = SaveOutcome::saved;
    {
        // 64 lies between the 34 old bytes and the 135 new ones. The limit holds for the whole
        // process, hence the short block: test output sent to a file would be cut as well.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active);
        written = writeParameterFile(startState(), dir.filePath("Test"));
    }

    EXPECT_EQ(written, SaveOutcome::notSaved);
    EXPECT_EQ(readBytes(dir.filePath("Test.RZ10")), oldBytes);
    EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{"Test.RZ10"});
}

} // namespace
