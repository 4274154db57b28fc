/*
 * Checks that loading a parameter file either sets the calculator's four inputs or, when an
 * identification line is wrong, keeps them and shows one message. The tests build file contents
 * from the shared line lists, write them into a temporary folder, pass the path as the operator's
 * scripted choice and run the load. They then compare the calculator state and the message boxes
 * that the scripted dialogs recorded. Each test starts from a fresh state, so the constants at the
 * top are all that the tests share.
 */
#include "core/calculator_state.h"
#include "core/conversions.h"
#include "core/input_rules.h"
#include "params/parameter_commands.h"
#include "scripted_dialogs.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <random>

namespace {

const std::string caption = "Tranchex RZ10 V1.1b";
// Has to stay above the four messages that append it: strings at namespace scope are constructed
// in the order of their definition, and a message placed earlier would read one that does not
// exist yet.
const std::string aborted = "\r\rLaden der Einstellungsdatei abgebrochen! / Loading of the Parameterfile aborted!";
const std::string nameMessage = "Programmname nicht korrekt! / Programname not correct!" + aborted;
const std::string versionMessage = "Programmversion nicht korrekt! / Programversion not correct!" + aborted;
const std::string typeMessage = "RZ-Maschinentyp nicht korrekt! / RZ-Machine-Type not correct!" + aborted;
// The u8 prefix keeps the umlaut as UTF-8 whatever character set the compiler uses for plain
// literals. From C++20 on such a literal consists of char8_t and no longer adds to a std::string.
const std::string gearMessage = u8"Getriebeübersetzung nicht korrekt! / Gear ratio not correct!" + aborted;

using Boxes = std::vector<ScriptedDialogs::Box>;
using Lines = std::vector<std::string>;

CalculatorState startState()
{
    CalculatorState state;
    initCalculatorState(state);
    return state;
}

// The expected values are written by position, such as {80, 5.0, 3, 12.5}, so a change in the
// order of these fields silently changes the meaning of every table below.
struct Inputs {
    std::int32_t knifeSpeed;
    double sliceThickness;
    std::int32_t bladeCount;
    double productOnBelt;
};

// What startState() yields. The values in "loaded" differ from these in every field, so an input
// that a load failed to set cannot pass for a loaded one.
const Inputs unchanged{75, 5.0, 2, 4.0};
const Inputs loaded{80, 5.4, 3, 12.5};
// The lower limit of each input. An input whose key the file lacks ends here, not at its former
// value.
const Inputs lowest{15, 1.0, 1, 1.0};

// The four lines that decide whether a file is accepted. They are kept apart from the inputs so
// that a case can leave out the inputs or put lines between the two groups.
const Lines identification{"ProgrammName=Tranchex", "ProgrammVersion=V1.1b", "RZTyp=RZ10", "Getriebe=28"};
const Lines inputs{"Messer=80", "Schnittstaerke=5.4", "Klingenanzahl=3", "ProduktaufBand=12.5"};

// Takes the first list by value and extends that copy, so the shared constants stay as they are
// when cases chain several lists.
Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every line gets the break, the last one too. The case without a break at the end therefore cuts
// the final two characters, CR and LF, off the valid file.
std::string joined(const Lines& lines, const std::string& lineBreak = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + lineBreak;
    return text;
}

const std::string validFile = joined(identification + inputs);

// The valid file with the line that starts with key= replaced (or dropped when replacement is "").
std::string validFileWith(const std::string& key, const std::string& replacement)
{
    // rfind with position 0 matches only at the start of a line, and the added "=" demands the
    // whole key. The replacement takes the old line's place, so the order of the lines is kept; a
    // key that is not in the file leaves the content unchanged.
    Lines lines;
    for (const std::string& line : identification + inputs) {
        if (line.rfind(key + "=", 0) != 0)
            lines.push_back(line);
        else if (!replacement.empty())
            lines.push_back(replacement);
    }
    return joined(lines);
}

// Takes a plain function pointer, so only lambdas without captures fit. Each line is cut at its
// first "=" and must have one: without it, key and value would both be the whole line.
Lines transformed(const Lines& lines, std::string (*change)(const std::string& key, const std::string& value))
{
    Lines result;
    for (const std::string& line : lines) {
        const auto equals = line.find('=');
        result.push_back(change(line.substr(0, equals), line.substr(equals + 1)));
    }
    return result;
}

std::string garbage(std::size_t size)
{
    // A fixed seed with a generator whose sequence the C++ standard prescribes gives the same
    // bytes on every run and platform, so a failure can be repeated.
    std::mt19937 random(4711);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Little-endian with its byte-order mark: "P" becomes the bytes 50 00. Putting a zero after each
// character is right for ASCII only.
std::string utf16(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

void expectInputs(const CalculatorState& state, const Inputs& expected)
{
    // The doubles are compared exactly on purpose: a loaded 5.4 must be the very number the
    // literal 5.4 gives. EXPECT rather than ASSERT lets one run report every input that differs.
    EXPECT_EQ(state.knifeSpeed, expected.knifeSpeed);
    EXPECT_EQ(state.sliceThickness, expected.sliceThickness);
    EXPECT_EQ(state.bladeCount, expected.bladeCount);
    EXPECT_EQ(state.productOnBelt, expected.productOnBelt);
}

TEST(LoadParametersTest, AsksForTheFileAndChangesNothingOnCancel)
{
    CalculatorState state = startState();
    // Neither value fits the stored inputs: the text is no number, and a slice thickness of 5.0
    // has 0 tenths. A load that rebuilt the display despite the cancel would overwrite them and be
    // noticed.
    state.knifeSpeedText = "typed";
    state.sliceTenths = 7;
    ScriptedDialogs operatorAnswers; // answers "" as a cancelled dialog does

    EXPECT_FALSE(loadParameters(state, operatorAnswers.dialogs()));

    ASSERT_EQ(operatorAnswers.openRequests.size(), 1u);
    const FileDialogRequest& request = operatorAnswers.openRequests[0];
    EXPECT_EQ(request.title, "Tranchex RZ10 V1.1b: Lade Einstellungen aus Datei / Load Parameters from File");
    EXPECT_TRUE(request.initialFolder.isEmpty());
    EXPECT_EQ(request.filterLabel, "RZ-TX-File (*.RZ10)");
    EXPECT_TRUE(operatorAnswers.messages.empty());
    expectInputs(state, unchanged);
    EXPECT_EQ(state.knifeSpeedText, "typed");
    EXPECT_EQ(state.sliceTenths, 7);
}

// A file handed to the program by its path loads as the dialog's choice
// does, with the same messages, and no dialog asks for it.
TEST(LoadParametersTest, AFileGivenByItsPathLoadsWithoutTheDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("Datei.RZ10");
    ASSERT_TRUE(writeBytes(good, validFile));
    const QString foreign = dir.filePath("Fremd.RZ10");
    ASSERT_TRUE(writeBytes(foreign, validFileWith("RZTyp", "RZTyp=RZ12")));
    CalculatorState state = startState();
    ScriptedDialogs operatorAnswers;

    // True although the file is refused: the result says that a file was given, not that its
    // inputs were taken over.
    EXPECT_TRUE(loadParameterFile(state, foreign, operatorAnswers.dialogs()));
    EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, typeMessage}}));
    expectInputs(state, unchanged);

    EXPECT_TRUE(loadParameterFile(state, good, operatorAnswers.dialogs()));
    // The dialogs record across all three loads, so the one box is still that of the foreign file.
    EXPECT_EQ(operatorAnswers.messages.size(), 1u) << "a good file showed a message";
    expectInputs(state, loaded);
    EXPECT_EQ(state.sliceThicknessText, "5.4");
    EXPECT_EQ(state.sliceTenths, 4);

    // An empty path is no file, as a cancelled dialog's answer.
    state.knifeSpeedText = "typed";
    EXPECT_FALSE(loadParameterFile(state, QString(), operatorAnswers.dialogs()));
    EXPECT_EQ(state.knifeSpeedText, "typed");
    EXPECT_EQ(operatorAnswers.messages.size(), 1u);
    EXPECT_TRUE(operatorAnswers.openRequests.empty());
}

TEST(LoadParametersTest, FilesGiveTheirInputsOrTheMessage)
{
    enum class Kind { file, missing, folder };
    // An empty message means that no box may appear. The cases fix these reading rules: the first
    // of two equal keys wins (Messer stays 80, not 90), keys after a group line are not found, and
    // a number is read up to the first character that does not fit. So "28.9" passes as gear 28,
    // "5,5" gives 5.0, and "0x1C" is refused although it is 28 in hexadecimal.
    const struct {
        const char* name;
        std::string content;
        std::string message;
        Inputs result;
        Kind kind = Kind::file;
    } cases[] = {
        {"CR LF", validFile, "", loaded},
        {"LF", joined(identification + inputs, "\n"), "", loaded},
        {"CR", joined(identification + inputs, "\r"), "", loaded},
        {"runs of breaks", joined(identification + inputs, "\r\n\r\r\n\n"), "", loaded},
        {"no break at the end", validFile.substr(0, validFile.size() - 2), "", loaded},
        {"byte-order mark", "\xEF\xBB\xBF" + validFile, "", loaded},
        {"blanks around =",
         joined(
             transformed(identification + inputs,
                         [](const std::string& k, const std::string& v) { return " \t" + k + " \t= \t" + v + "\t "; })),
         "", loaded},
        {"lower-case keys",
         joined(transformed(identification + inputs,
                            [](const std::string& k, const std::string& v) {
                                return QString::fromStdString(k).toLower().toStdString() + "=" + v;
                            })),
         "", loaded},
        {"comments, blank lines and keys of its own",
         joined(Lines{"; Einstellungen", "Bediener=Muster"} + identification + Lines{"  ", ";Messer=20", "\t; x"}
                + inputs + Lines{"Notiz=a ; b"}),
         "", loaded},
        {"group line first", "[Settings]\r\n" + validFile, nameMessage, unchanged},
        {"group line before the inputs", joined(identification + Lines{"[Eingaben]"} + inputs), "", lowest},
        {"only the identification", joined(identification), "", lowest},
        {"two Messer lines", validFile + "Messer=90\r\n", "", loaded},
        {"Getriebe=028", validFileWith("Getriebe", "Getriebe=028"), "", loaded},
        {"Getriebe=+28", validFileWith("Getriebe", "Getriebe=+28"), "", loaded},
        {"Getriebe=28.9", validFileWith("Getriebe", "Getriebe=28.9"), "", loaded},
        {"Getriebe=0x1C", validFileWith("Getriebe", "Getriebe=0x1C"), gearMessage, unchanged},
        {"Getriebe=27", validFileWith("Getriebe", "Getriebe=27"), gearMessage, unchanged},
        {"no Getriebe", validFileWith("Getriebe", ""), gearMessage, unchanged},
        {"Schnittstaerke=5,5", validFileWith("Schnittstaerke", "Schnittstaerke=5,5"), "", {80, 5.0, 3, 12.5}},
        {"ProgrammVersion=v1.1b", validFileWith("ProgrammVersion", "ProgrammVersion=v1.1b"), versionMessage, unchanged},
        {"version with blanks after it", validFileWith("ProgrammVersion", "ProgrammVersion=V1.1b   "), "", loaded},
        {"ProgrammName=tranchex", validFileWith("ProgrammName", "ProgrammName=tranchex"), nameMessage, unchanged},
        {"RZTyp=RZ12", validFileWith("RZTyp", "RZTyp=RZ12"), typeMessage, unchanged},
        {"first failing check counts", joined(Lines{"ProgrammVersion=V9", "RZTyp=RZ12", "Getriebe=1"}), nameMessage,
         unchanged},
        {"NUL byte in a line of its own", validFile + std::string("Notiz=a\0b\r\n", 12), "", loaded},
        {"NUL byte after the name", validFileWith("ProgrammName", std::string("ProgrammName=Tranchex\0", 22)),
         nameMessage, unchanged},
        {"UTF-16", utf16(validFile), nameMessage, unchanged},
        {"10 MB of garbage", garbage(10 * 1024 * 1024), nameMessage, unchanged},
        {"empty file", "", nameMessage, unchanged},
        {"missing file", "", nameMessage, unchanged, Kind::missing},
        {"folder", "", nameMessage, unchanged, Kind::folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Datei.RZ10");
        // A missing file matches neither branch, so the path then names nothing. For a folder the
        // path exists but cannot be read as a file. Both must end like an empty file, with the
        // message about the name.
        if (c.kind == Kind::file) {
            ASSERT_TRUE(writeBytes(path, c.content));
        } else if (c.kind == Kind::folder) {
            ASSERT_TRUE(QDir(dir.path()).mkdir("Datei.RZ10"));
        }
        CalculatorState state = startState();
        ScriptedDialogs operatorAnswers;
        operatorAnswers.chosenPath = path;

        EXPECT_TRUE(loadParameters(state, operatorAnswers.dialogs()));

        // One box at most: the checks run in the order name, version, machine type, gear, and the
        // first that fails ends the load.
        const Boxes expected = c.message.empty() ? Boxes{} : Boxes{{caption, c.message}};
        EXPECT_EQ(operatorAnswers.messages, expected);
        expectInputs(state, c.result);
    }
}

TEST(LoadParametersTest, LoadedInputsAreBroughtWithinTheirLimits)
{
    // Each line replaces its own key in the valid file, so the other three inputs must come out as
    // 80, 5.4, 3 and 12.5. Messer=4294967311 is 2^32 + 15: cut to 32 bits it would pass as 15, but
    // the limit of 100 must apply. NaN goes to the lower limit. Tenths are cut off, not rounded:
    // 5.96 gives 9, where rounding would give 10.
    const struct {
        std::string line;
        Inputs result;
        std::string sliceText;
        std::int32_t sliceTenths;
        std::int32_t productTenths;
    } cases[] = {
        {"Messer=500", {100, 5.4, 3, 12.5}, "5.4", 4, 5},
        {"Messer=5", {15, 5.4, 3, 12.5}, "5.4", 4, 5},
        {"Messer=-20", {15, 5.4, 3, 12.5}, "5.4", 4, 5},
        {"Messer=4294967311", {100, 5.4, 3, 12.5}, "5.4", 4, 5},
        {"Klingenanzahl=0", {80, 5.4, 1, 12.5}, "5.4", 4, 5},
        {"Klingenanzahl=11", {80, 5.4, 10, 12.5}, "5.4", 4, 5},
        {"Schnittstaerke=NaN", {80, 1.0, 3, 12.5}, "1", 0, 5},
        {"Schnittstaerke=+Infinity", {80, 148.0, 3, 12.5}, "148", 0, 5},
        {"Schnittstaerke=-Infinity", {80, 1.0, 3, 12.5}, "1", 0, 5},
        {"Schnittstaerke=-5", {80, 1.0, 3, 12.5}, "1", 0, 5},
        {"Schnittstaerke=0.5", {80, 1.0, 3, 12.5}, "1", 0, 5},
        {"Schnittstaerke=1", {80, 1.0, 3, 12.5}, "1", 0, 5},
        {"Schnittstaerke=148", {80, 148.0, 3, 12.5}, "148", 0, 5},
        {"Schnittstaerke=148.5", {80, 148.0, 3, 12.5}, "148", 0, 5},
        {"Schnittstaerke=5.96", {80, 5.96, 3, 12.5}, "5.96", 9, 5},
        {"Schnittstaerke=5.95", {80, 5.95, 3, 12.5}, "5.95", 9, 5},
        {"Schnittstaerke=5.25", {80, 5.25, 3, 12.5}, "5.25", 2, 5},
        {"Schnittstaerke=5.5", {80, 5.5, 3, 12.5}, "5.5", 5, 5},
        {"ProduktaufBand=25", {80, 5.4, 3, 20.0}, "5.4", 4, 0},
        {"ProduktaufBand=0.9", {80, 5.4, 3, 1.0}, "5.4", 4, 0},
        {"ProduktaufBand=nan", {80, 5.4, 3, 1.0}, "5.4", 4, 0},
        {"ProduktaufBand=4.7", {80, 5.4, 3, 4.7}, "5.4", 4, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Datei.RZ10");
        // The key is taken from the case's own line, so "Messer=500" takes the place of
        // "Messer=80".
        ASSERT_TRUE(writeBytes(path, validFileWith(c.line.substr(0, c.line.find('=')), c.line)));
        CalculatorState state = startState();
        ScriptedDialogs operatorAnswers;
        operatorAnswers.chosenPath = path;

        EXPECT_TRUE(loadParameters(state, operatorAnswers.dialogs()));

        EXPECT_TRUE(operatorAnswers.messages.empty());
        expectInputs(state, c.result);
        // The knife speed's text is padded, while those of the slice thickness and the blade count
        // are not.
        EXPECT_EQ(state.knifeSpeedText, padForDisplay(integerText(c.result.knifeSpeed), 11));
        EXPECT_EQ(state.sliceThicknessText, c.sliceText);
        EXPECT_EQ(state.bladeCountText, integerText(c.result.bladeCount));
        EXPECT_EQ(state.sliceTenths, c.sliceTenths);
        EXPECT_EQ(state.productTenths, c.productTenths);
    }
}

TEST(LoadParametersTest, FailedCheckKeepsTheInputsAndRebuildsTheDisplay)
{
    CalculatorState state = startState();
    // Whole number and tenths are entered separately: "5" with 3 makes 5.3, and below "4" with 5
    // makes 4.5.
    applySliceThickness(state, "5", 3, EventType::change);
    applyProductOnBelt(state, "4", 5, EventType::change);
    // Contradicts the stored speed of 75. After the refused load the text must again be made from
    // the number, which shows that the display is rebuilt even though no input changes.
    state.knifeSpeedText = "8";
    state.capacity = 1418;
    // Padded here but expected without blanks after the load, so a text that was merely left alone
    // would fail.
    state.capacityText = "     1418";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Datei.RZ10");
    ASSERT_TRUE(writeBytes(path, validFileWith("ProgrammVersion", "ProgrammVersion=V1.2")));
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = path;

    EXPECT_TRUE(loadParameters(state, operatorAnswers.dialogs()));

    EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, versionMessage}}));
    expectInputs(state, {75, 5.3, 2, 4.5});
    EXPECT_EQ(state.knifeSpeedText, "       75");
    EXPECT_EQ(state.sliceThicknessText, "5.3");
    EXPECT_EQ(state.productOnBeltText, "4.5");
    EXPECT_EQ(state.capacityText, "1418");
    EXPECT_EQ(state.sliceTenths, 3);
    EXPECT_EQ(state.productTenths, 5);
}

// Names outside Latin-1 and outside any single-byte code page as well: the
// path must reach the file unchanged on the way out and on the way back.
TEST(LoadParametersTest, SavedFileLoadsBackTheSameInputs)
{
    // The face lies above U+FFFF: it takes two QChars in a QString and four bytes in UTF-8, so it
    // also catches code that handles a name one unit at a time.
    const QString beyondLatin1 = QString::fromUtf8("\u03A9-\u00DF-\u20AC-\U0001F600"); // Omega, sharp s, euro, a face
    const struct {
        const char* name;
        QString folder;
        QString fileName;
    } cases[] = {
        {"plain name", "", "Rundweg"},
        {"name beyond Latin-1", "", beyondLatin1},
        {"folder beyond Latin-1", beyondLatin1, "Rundweg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(c.folder.isEmpty() || QDir(dir.path()).mkdir(c.folder));
        const QString base = dir.filePath(c.folder.isEmpty() ? c.fileName : c.folder + "/" + c.fileName);
        CalculatorState saved = startState();
        saved.knifeSpeed = 80;
        saved.sliceThickness = 5.3 + 0.1; // just below 5.4; the file holds "5.4"
        saved.bladeCount = 3;
        saved.productOnBelt = 12.5;
        ScriptedDialogs operatorAnswers;
        // The path is given without an extension, and saving has to add ".RZ10" itself.
        operatorAnswers.chosenPath = base;
        saveParameters(saved, operatorAnswers.dialogs());
        const QString relative = (c.folder.isEmpty() ? "" : c.folder + "/") + c.fileName + ".RZ10";
        // The list must hold this one file, so a leftover file or a name garbled on the way out
        // fails here.
        EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{relative.toStdString()});

        // A new state whose four inputs all differ from the saved ones, so values that match below
        // can only come from the file.
        CalculatorState state = startState();
        operatorAnswers.chosenPath = base + ".RZ10";
        EXPECT_TRUE(loadParameters(state, operatorAnswers.dialogs()));

        // Covers the save as well as the load, since both used the same scripted dialogs.
        EXPECT_TRUE(operatorAnswers.messages.empty());
        expectInputs(state, {80, 5.4, 3, 12.5});
        EXPECT_EQ(state.sliceTenths, 4);
        EXPECT_EQ(state.productTenths, 5);
    }
}

TEST(LoadParametersTest, LeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Datei.RZ10");
    ASSERT_TRUE(writeBytes(path, validFile));
    // A time far in the past, because a load that rewrote the same bytes would leave the content
    // equal but move the modification time to the present.
    const QDateTime past = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    {
        // setFileTime needs an open file. The inner block closes it again before the load, so this
        // handle cannot touch the file or its time afterwards.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    CalculatorState state = startState();
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = path;

    EXPECT_TRUE(loadParameters(state, operatorAnswers.dialogs()));

    EXPECT_EQ(readBytes(path), validFile);
    EXPECT_EQ(QFileInfo(path).lastModified(), past);
    EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{"Datei.RZ10"});
}

} // namespace
