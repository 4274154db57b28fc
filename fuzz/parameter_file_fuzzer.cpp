/*
 * Runs each input as a parameter file through the reader and the load command, and aborts where
 * either differs from the plain FileModel built from the same bytes. The file has to be written
 * first, because the reader and the load take it from disk while the model takes it from memory.
 * An input that loads goes one round further: its state is saved, the saved bytes are checked,
 * loaded again and must save to the same bytes. How the first load of each input ended is added up
 * in counts for the whole process.
 */
#include "parameter_file_fuzzer.h"
#include "fuzz_workspace.h"
#include "reader_model.h"

#include "core/calculator_state.h"
#include "core/conversions.h"
#include "core/event_type.h"
#include "core/input_rules.h"
#include "params/key_value_reader.h"
#include "params/parameter_commands.h"
#include "params/parameter_file.h"
#include "platform/dialogs.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Grows from input to input and is never reset here; outside this file it can only be read,
// through loadOutcomeCounts().
LoadOutcomeCounts counts;

// ---------------------------------------------------------------------------
// The reader, from the file, against the model.

void checkReader(const FileModel& model, const QString& path)
{
    // The two spellings differ only for a file with the byte-order mark: "\xE4" in the lookup is
    // then "\xC3\xA4" in the file, and the model compares the file's bytes.
    std::vector<std::pair<std::string, std::string>> keys; // lookup, key in the file
    for (const Key& key : fixedKeys)
        keys.emplace_back(key.lookup, model.byteOrderMark ? key.inUtf8 : key.lookup);
    // Keys of the input's own lines, also in the other letter case; with the
    // byte-order mark only ASCII ones, which the lookup leaves as they are.
    for (std::size_t i = 0; i < model.lineKeys.size() && i < 12; ++i) {
        // Capped at 12 lines, so at most 24 keys are added however many lines the input has.
        const std::string& key = model.lineKeys[i];
        if (model.byteOrderMark && !isAscii(key))
            continue;
        std::string flipped = key;
        // "Messer" becomes "mESSER". Keys match in either ASCII letter case, so both must find the
        // same first entry.
        std::transform(flipped.begin(), flipped.end(), flipped.begin(), flippedAsciiCase);
        keys.emplace_back(key, key);
        keys.emplace_back(flipped, flipped);
    }

    KeyValueReader reader;
    reader.open(path);
    for (const auto& [lookup, keyInFile] : keys)
        checkKey(reader, model, lookup, keyInFile);

    // Opening again starts afresh rather than adding to what was read.
    const std::string first = reader.readText(keys[0].first, "\x01missing");
    reader.open(path);
    FUZZ_CHECK(reader.readText(keys[0].first, "\x01missing") == first);
    for (const auto& [lookup, keyInFile] : keys)
        checkKey(reader, model, lookup, keyInFile);

    reader.close();
    // Closing must drop what was read: even a key that had a value now gives the caller's
    // fallback.
    for (const auto& key : keys) {
        FUZZ_CHECK(reader.readText(key.first, "\x01missing") == "\x01missing");
        FUZZ_CHECK(reader.readInteger(key.first, 123456789) == 123456789);
    }
}

// ---------------------------------------------------------------------------
// The load command against the model.

enum class Outcome { loaded, wrongName, wrongVersion, wrongType, wrongGear };

// Gives only the beginning of the message, which the caller compares as a prefix, so the rest of
// the wording is not checked. The empty text for a successful load would match any message; it is
// not used, as that case expects no message at all.
const char* messageStart(Outcome outcome)
{
    switch (outcome) {
    case Outcome::wrongName:
        return "Programmname nicht korrekt!";
    case Outcome::wrongVersion:
        return "Programmversion nicht korrekt!";
    case Outcome::wrongType:
        return "RZ-Maschinentyp nicht korrekt!";
    case Outcome::wrongGear:
        // The u8 prefix fixes the umlaut as UTF-8 bytes, whatever encoding the compiler uses for
        // plain literals.
        return u8"Getriebeübersetzung nicht korrekt!";
    case Outcome::loaded:
        break;
    }
    return "";
}

// A state whose inputs differ from the defaults and have tenths, so that a
// load that takes or keeps the wrong values shows.
CalculatorState startState()
{
    CalculatorState state;
    initCalculatorState(state);
    applyKnifeSpeedField(state, "42", EventType::lostFocus);
    applySliceThickness(state, "7", 3, EventType::change);
    applyBladeCount(state, "4", EventType::change);
    applyProductOnBelt(state, "9", 6, EventType::change);
    return state;
}

// Works out from the model alone how the load must end. The order of the tests matters, since the
// first mismatch decides: a file with both a wrong name and a wrong gear must report the name. A
// missing key counts as an empty text or as 0 for the gear. Unlike the keys, the texts must match
// in letter case.
Outcome expectedOutcome(const FileModel& model, const CalculatorState& state)
{
    const auto text = [&model](const char* key) {
        const std::string value = trimmed(model.find(key).value_or(""));
        return model.byteOrderMark ? singleBytesFromUtf8(value) : value;
    };
    if (text("ProgrammName") != state.programName)
        return Outcome::wrongName;
    if (text("ProgrammVersion") != state.programVersion)
        return Outcome::wrongVersion;
    if (text("RZTyp") != state.machineType)
        return Outcome::wrongType;
    // Only the leading digits count, so "5abc" reads as 5. No conversion from UTF-8 is needed, as
    // the sign and digits are ASCII.
    if (leadingInteger(model.find("Getriebe").value_or("")) != state.gearRatio)
        return Outcome::wrongGear;
    return Outcome::loaded;
}

// Every comparison with NaN is false, so std::clamp would hand NaN through; it goes to the lower
// limit instead. With limits 1 and 50, 72.5 gives 50 and NaN gives 1.
double withinLimits(double value, std::int32_t lower, std::int32_t upper)
{
    return std::isnan(value) ? lower : std::clamp<double>(value, lower, upper);
}

// The slider digit for a text with at most one decimal is that decimal.
void checkTenths(const std::string& text, std::int32_t tenths)
{
    FUZZ_CHECK(tenths >= 0 && tenths <= 9);
    const std::size_t point = text.find('.');
    // "7.3" has its point at 1 and size 3, so the digit must be 3; "7" must give 0. For a longer
    // text such as "7.25" only the range above is checked.
    if (point == std::string::npos)
        FUZZ_CHECK(tenths == 0);
    else if (point + 2 == text.size())
        FUZZ_CHECK(tenths == text[point + 1] - '0');
}

// Compares the fields a load has no business changing: identification, machine data, limits and
// results. The list is kept by hand, so a new field of CalculatorState is covered only once it is
// added here.
void checkUntouchedParts(const CalculatorState& before, const CalculatorState& after)
{
    FUZZ_CHECK(after.programName == before.programName);
    FUZZ_CHECK(after.programVersion == before.programVersion);
    FUZZ_CHECK(after.machineType == before.machineType);
    FUZZ_CHECK(after.gearRatio == before.gearRatio);
    FUZZ_CHECK(after.knifeRevsAt50Percent == before.knifeRevsAt50Percent);
    FUZZ_CHECK(after.beltMetresAt50Percent == before.beltMetresAt50Percent);
    FUZZ_CHECK(after.beltSpeedMin == before.beltSpeedMin && after.beltSpeedMax == before.beltSpeedMax);
    FUZZ_CHECK(after.knifeSpeedMin == before.knifeSpeedMin && after.knifeSpeedMax == before.knifeSpeedMax);
    FUZZ_CHECK(after.sliceThicknessMin == before.sliceThicknessMin
               && after.sliceThicknessMax == before.sliceThicknessMax);
    FUZZ_CHECK(after.bladeCountMin == before.bladeCountMin && after.bladeCountMax == before.bladeCountMax);
    FUZZ_CHECK(after.productOnBeltMin == before.productOnBeltMin && after.productOnBeltMax == before.productOnBeltMax);
    // Results are recalculated by the window afterwards, not by the command.
    FUZZ_CHECK(after.beltSpeed == before.beltSpeed);
    FUZZ_CHECK(after.capacity == before.capacity);
    FUZZ_CHECK(after.noBeltSpeed == before.noBeltSpeed);
    FUZZ_CHECK(after.speedTextWidth == before.speedTextWidth);
    FUZZ_CHECK(after.outOfRangeMarker == before.outOfRangeMarker);
    FUZZ_CHECK(after.infoFolder == before.infoFolder);
}

// The outcome is the one the model expects, which the checks have by then confirmed; the state is
// what the load command left behind.
struct LoadResult {
    Outcome outcome;
    CalculatorState state;
};

// Loads the workspace file, which holds bytes, and checks everything that
// must hold whatever the bytes are.
LoadResult checkLoad(const std::string& bytes)
{
    const std::string& path = workspace().path;
    // Taken before the first load, so that the comparison at the end spans both loads.
    const FileStamp stampBefore(path);
    const FileModel model(bytes);
    const CalculatorState before = startState();

    CalculatorState state = before;
    int openDialogs = 0;
    int otherDialogs = 0;
    std::vector<std::pair<std::string, std::string>> messages;
    // The callbacks record calls instead of opening windows. The save dialog answers with the same
    // path, so a load that wrongly saved would hit the watched file.
    Dialogs dialogs;
    dialogs.chooseOpenFile = [&](const FileDialogRequest&) {
        ++openDialogs;
        return workspace().qtPath;
    };
    dialogs.chooseSaveFile = [&](const FileDialogRequest&) {
        ++otherDialogs;
        return workspace().qtPath;
    };
    dialogs.showMessage = [&](const std::string& title, const std::string& text) {
        messages.emplace_back(title, text);
    };
    dialogs.askYesNo = [&](const std::string&, const std::string&) {
        ++otherDialogs;
        return true;
    };
    // True is required for a failed identification as well; that failure shows only in the message
    // and the unchanged inputs.
    FUZZ_CHECK(loadParameters(state, dialogs));
    FUZZ_CHECK(openDialogs == 1);
    FUZZ_CHECK(otherDialogs == 0);

    // Uses the state from before the load, so a load that altered the identification could not
    // sway the expectation.
    const Outcome outcome = expectedOutcome(model, before);
    if (outcome == Outcome::loaded) {
        FUZZ_CHECK(messages.empty());
        const auto integer = [&model](const char* key) { return leadingInteger(model.find(key).value_or("")); };
        const auto real = [&model](const char* key) { return parseReal(trimmed(model.find(key).value_or(""))); };
        // A missing or non-numeric value reads as 0 and is then clamped; the number from before
        // the load must not survive.
        FUZZ_CHECK(state.knifeSpeed == std::clamp(integer("Messer"), before.knifeSpeedMin, before.knifeSpeedMax));
        FUZZ_CHECK(state.bladeCount
                   == std::clamp(integer("Klingenanzahl"), before.bladeCountMin, before.bladeCountMax));
        // Compared exactly, without a tolerance, because both sides should come from the same
        // parse and the same limits.
        FUZZ_CHECK(state.sliceThickness
                   == withinLimits(real("Schnittstaerke"), before.sliceThicknessMin, before.sliceThicknessMax));
        FUZZ_CHECK(state.productOnBelt
                   == withinLimits(real("ProduktaufBand"), before.productOnBeltMin, before.productOnBeltMax));
    } else {
        // A failed identification shows its one message and keeps the inputs.
        FUZZ_CHECK(messages.size() == 1);
        FUZZ_CHECK(messages[0].first == captionText(before));
        // rfind with position 0 tests for a prefix without searching the rest of the text.
        FUZZ_CHECK(messages[0].second.rfind(messageStart(outcome), 0) == 0);
        FUZZ_CHECK(state.knifeSpeed == before.knifeSpeed);
        FUZZ_CHECK(state.sliceThickness == before.sliceThickness);
        FUZZ_CHECK(state.bladeCount == before.bladeCount);
        FUZZ_CHECK(state.productOnBelt == before.productOnBelt);
    }

    // Whatever the file: inputs within their limits, display texts rebuilt
    // from the numbers, sliders on a digit the text shows.
    FUZZ_CHECK(state.knifeSpeed >= state.knifeSpeedMin && state.knifeSpeed <= state.knifeSpeedMax);
    FUZZ_CHECK(state.bladeCount >= state.bladeCountMin && state.bladeCount <= state.bladeCountMax);
    FUZZ_CHECK(state.sliceThickness >= state.sliceThicknessMin && state.sliceThickness <= state.sliceThicknessMax);
    FUZZ_CHECK(state.productOnBelt >= state.productOnBeltMin && state.productOnBelt <= state.productOnBeltMax);
    // Rebuilding the texts on a copy must change nothing. A text left over from the old numbers,
    // or copied from the file as typed, would differ.
    CalculatorState rebuilt = state;
    initDisplayTexts(rebuilt);
    FUZZ_CHECK(state.knifeSpeedText == rebuilt.knifeSpeedText);
    FUZZ_CHECK(state.sliceThicknessText == rebuilt.sliceThicknessText);
    FUZZ_CHECK(state.bladeCountText == rebuilt.bladeCountText);
    FUZZ_CHECK(state.productOnBeltText == rebuilt.productOnBeltText);
    FUZZ_CHECK(state.beltSpeedText == rebuilt.beltSpeedText);
    FUZZ_CHECK(state.capacityText == rebuilt.capacityText);
    checkTenths(state.sliceThicknessText, state.sliceTenths);
    checkTenths(state.productOnBeltText, state.productTenths);
    checkUntouchedParts(before, state);

    // The state never depends on what the message boxes do.
    CalculatorState quiet = before;
    // The copied callbacks still count into openDialogs and otherDialogs, so both had to be
    // checked before this second load.
    Dialogs silent = dialogs;
    silent.showMessage = [](const std::string&, const std::string&) {};
    FUZZ_CHECK(loadParameters(quiet, silent));
    FUZZ_CHECK(quiet.knifeSpeed == state.knifeSpeed && quiet.bladeCount == state.bladeCount);
    FUZZ_CHECK(quiet.sliceThickness == state.sliceThickness && quiet.productOnBelt == state.productOnBelt);
    FUZZ_CHECK(quiet.sliceTenths == state.sliceTenths && quiet.productTenths == state.productTenths);
    FUZZ_CHECK(quiet.sliceThicknessText == state.sliceThicknessText);

    // Loading never writes: same bytes, same file, no file beside it.
    FUZZ_CHECK(readFile(path) == bytes);
    FUZZ_CHECK(FileStamp(path) == stampBefore);
    // Catches a backup or temporary file left beside the parameter file.
    FUZZ_CHECK(folderEntries(workspace().folderPath) == std::vector<std::string>{"Datei.RZ10"});

    return {outcome, state};
}

// Eight lines in CR LF, the identification first, then the inputs: the
// whole numbers exactly, the others to ten decimals.
void checkSavedFile(const std::string& saved, const CalculatorState& state)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = saved.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = saved.substr(start, end - start);
        // The search stops only at CR LF pairs, so a lone CR or LF would otherwise pass as part of
        // a line.
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        const std::size_t equals = line.find('=');
        FUZZ_CHECK(equals != std::string::npos);
        // Split at the first "=", so a value may itself contain one.
        lines.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    // Holds only if the file ends with CR LF; a last line without it would leave bytes over.
    FUZZ_CHECK(start == saved.size());
    const std::vector<std::pair<std::string, std::string>> whole = {
        {"ProgrammName", state.programName},
        {"ProgrammVersion", state.programVersion},
        {"RZTyp", state.machineType},
        {"Getriebe", std::to_string(state.gearRatio)},
        {"Messer", std::to_string(state.knifeSpeed)},
    };
    // Has to come before the lines are accessed by index below.
    FUZZ_CHECK(lines.size() == 8);
    for (std::size_t i = 0; i < whole.size(); ++i)
        FUZZ_CHECK(lines[i] == whole[i]);
    FUZZ_CHECK(lines[5].first == "Schnittstaerke");
    // Rounding to ten decimals moves a value by at most 0.00000000005, which is half the
    // tolerance.
    FUZZ_CHECK(std::fabs(parseReal(lines[5].second) - state.sliceThickness) <= 1e-10);
    FUZZ_CHECK(lines[6] == std::make_pair(std::string("Klingenanzahl"), std::to_string(state.bladeCount)));
    FUZZ_CHECK(lines[7].first == "ProduktaufBand");
    FUZZ_CHECK(std::fabs(parseReal(lines[7].second) - state.productOnBelt) <= 1e-10);
}

void count(Outcome outcome)
{
    // Without a default, compilers that check enum switches can warn when an outcome is added but
    // not counted.
    switch (outcome) {
    case Outcome::loaded:
        ++counts.loaded;
        break;
    case Outcome::wrongName:
        ++counts.wrongName;
        break;
    case Outcome::wrongVersion:
        ++counts.wrongVersion;
        break;
    case Outcome::wrongType:
        ++counts.wrongType;
        break;
    case Outcome::wrongGear:
        ++counts.wrongGear;
        break;
    }
}

} // namespace

// A reference to the live counts, not a snapshot: the numbers go on growing with later inputs.
const LoadOutcomeCounts& loadOutcomeCounts() { return counts; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built with an explicit size, so zero bytes inside the input are kept.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string& path = workspace().path;
    writeFile(path, bytes);

    const FileModel model(bytes);
    checkReader(model, workspace().qtPath);
    const LoadResult result = checkLoad(bytes);
    // Only this first load is counted, not the reload below, so the counts add up to the number of
    // inputs that came through.
    count(result.outcome);

    // What the program saves for loaded inputs loads back to the same file.
    if (result.outcome == Outcome::loaded) {
        const std::string saved = parameterFileBytes(result.state);
        checkSavedFile(saved, result.state);
        // Replaces the input on disk, because checkLoad expects the file to hold exactly the bytes
        // it is given.
        writeFile(path, saved);
        const LoadResult reloaded = checkLoad(saved);
        FUZZ_CHECK(reloaded.outcome == Outcome::loaded);
        // Compared with the first save and not with the input, which may have comments, another
        // order or values beyond the limits that saving does not reproduce.
        FUZZ_CHECK(parameterFileBytes(reloaded.state) == saved);
    }
    return 0;
}
