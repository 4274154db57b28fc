#include "parameter_file_fuzzer.h"

#include "core/calculator_state.h"
#include "core/conversions.h"
#include "core/event_type.h"
#include "core/input_rules.h"
#include "params/key_value_reader.h"
#include "params/parameter_commands.h"
#include "params/parameter_file.h"
#include "platform/dialogs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <dirent.h>
#include <sys/stat.h>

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

[[noreturn]] void violated(const char* condition, int line)
{
    std::fprintf(stderr, "parameter_file_fuzzer.cpp:%d: invariant violated: %s\n", line, condition);
    std::fflush(stderr);
    std::abort();
}

// Not assert(): the corpus replay is built with NDEBUG and must still fail.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : violated(#condition, __LINE__))

LoadOutcomeCounts counts;

// ---------------------------------------------------------------------------
// A second, deliberately plain reading of the file by the documented rules,
// written apart from the reader so that the two can be compared.

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

char flippedAsciiCase(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c + ('a' - 'A'));
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - ('a' - 'A'));
    return c;
}

bool sameIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string withoutLeadingBlanks(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return text.substr(start);
}

std::string withoutTrailingBlanks(std::string text)
{
    while (!text.empty() && isBlank(text.back()))
        text.pop_back();
    return text;
}

std::string trimmed(const std::string& text) { return withoutTrailingBlanks(withoutLeadingBlanks(text)); }

struct FileModel {
    bool byteOrderMark = false;
    std::vector<std::pair<std::string, std::string>> entries; // key and value as the file has them
    // What would be the key of every line, comments and lines after the group
    // line included: the reader must find only those of real entries.
    std::vector<std::string> lineKeys;

    explicit FileModel(const std::string& bytes)
    {
        std::string text = bytes;
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            byteOrderMark = true;
            text.erase(0, 3);
        }
        std::vector<std::string> pieces(1);
        for (const char c : text) {
            if (c == '\r' || c == '\n')
                pieces.emplace_back();
            else
                pieces.back() += c;
        }
        bool inGroup = false;
        for (const std::string& piece : pieces) {
            const std::string line = withoutLeadingBlanks(piece);
            if (line.empty())
                continue;
            const std::size_t equals = line.find('=');
            const std::string key = withoutTrailingBlanks(line.substr(0, equals));
            lineKeys.push_back(key);
            if (line[0] == '[')
                inGroup = true;
            if (inGroup || line[0] == ';')
                continue;
            entries.emplace_back(key, equals == std::string::npos ? "" : withoutLeadingBlanks(line.substr(equals + 1)));
        }
    }

    // The first line with the key counts.
    std::optional<std::string> find(const std::string& keyInFile) const
    {
        for (const auto& [key, value] : entries)
            if (sameIgnoringAsciiCase(key, keyInFile))
                return value;
        return std::nullopt;
    }
};

// Blanks, vertical tabs and form feeds, a sign, decimal digits; held at the 32-bit limits.
std::int32_t leadingInteger(const std::string& value)
{
    std::size_t i = 0;
    while (i < value.size() && (isBlank(value[i]) || value[i] == '\v' || value[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        negative = value[i++] == '-';
    // Beyond 10^11 the number is past either limit, so further digits need not count.
    std::int64_t magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        if (magnitude < 100'000'000'000)
            magnitude = magnitude * 10 + (value[i] - '0');
    if (negative)
        return static_cast<std::int32_t>(std::max<std::int64_t>(-magnitude, std::numeric_limits<std::int32_t>::min()));
    return static_cast<std::int32_t>(std::min<std::int64_t>(magnitude, std::numeric_limits<std::int32_t>::max()));
}

// UTF-8 to single bytes by the well-formed byte sequences of the Unicode
// standard (its table 3-7): a character up to U+00FF is that byte, any other
// "?", and every byte that begins no well-formed sequence one "?".
std::string singleBytesFromUtf8(const std::string& text)
{
    struct Range {
        unsigned char low, high;
    };
    struct Form {
        Range lead, second, third, fourth; // {0, 0}: the sequence is shorter
    };
    static const Form forms[] = {
        {{0xC2, 0xDF}, {0x80, 0xBF}, {0, 0}, {0, 0}},
        {{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}, {0, 0}},
        {{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}, {0, 0}},
        {{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}, {0, 0}},
        {{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}, {0, 0}},
        {{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}},
        {{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}},
        {{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}},
    };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (byte(0) < 0x80) {
            out += text[i++];
            continue;
        }
        std::size_t length = 0;
        for (const Form& form : forms) {
            const Range ranges[] = {form.lead, form.second, form.third, form.fourth};
            std::size_t n = 0;
            while (n < 4 && ranges[n].high != 0)
                ++n;
            bool matches = i + n <= text.size();
            for (std::size_t k = 0; matches && k < n; ++k)
                matches = byte(k) >= ranges[k].low && byte(k) <= ranges[k].high;
            if (matches) {
                length = n;
                break;
            }
        }
        if (length == 0) {
            out += '?';
            ++i;
            continue;
        }
        // Only two-byte sequences led by C2 or C3 spell U+0080 to U+00FF.
        out += length == 2 && byte(0) <= 0xC3 ? static_cast<char>(((byte(0) & 0x03) << 6) | (byte(1) & 0x3F)) : '?';
        i += length;
    }
    return out;
}

bool sameReal(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// ---------------------------------------------------------------------------
// The file the fuzz input becomes.

struct Workspace {
    QTemporaryDir folder{QDir::tempPath() + "/tranchex-fuzz-XXXXXX"};
    std::string folderPath;
    std::string path;
    QString qtPath; // as the dialogs hand it on

    Workspace()
    {
        FUZZ_CHECK(folder.isValid());
        folderPath = QFile::encodeName(folder.path()).toStdString();
        qtPath = folder.filePath("Datei.RZ10");
        path = QFile::encodeName(qtPath).toStdString();
    }
};

Workspace& workspace()
{
    static Workspace instance;
    return instance;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    FUZZ_CHECK(std::fclose(file) == 0);
}

std::string readFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(file != nullptr);
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, got);
    FUZZ_CHECK(std::ferror(file) == 0);
    std::fclose(file);
    return bytes;
}

std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    FUZZ_CHECK(dir != nullptr);
    while (const dirent* entry = readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

struct FileStamp {
    struct stat info {};
    explicit FileStamp(const std::string& path) { FUZZ_CHECK(::stat(path.c_str(), &info) == 0); }
    bool operator==(const FileStamp& other) const
    {
        return info.st_ino == other.info.st_ino && info.st_size == other.info.st_size
               && info.st_mtim.tv_sec == other.info.st_mtim.tv_sec
               && info.st_mtim.tv_nsec == other.info.st_mtim.tv_nsec;
    }
};

// ---------------------------------------------------------------------------
// The reader against the model.

struct Key {
    std::string lookup; // as the program asks, Windows-1252
    std::string inUtf8; // how a file with the byte-order mark spells it
};

const Key fixedKeys[] = {
    {"ProgrammName", "ProgrammName"},
    {"ProgrammVersion", "ProgrammVersion"},
    {"RZTyp", "RZTyp"},
    {"Getriebe", "Getriebe"},
    {"Messer", "Messer"},
    {"Schnittstaerke", "Schnittstaerke"},
    {"Klingenanzahl", "Klingenanzahl"},
    {"ProduktaufBand", "ProduktaufBand"},
    {"pROGRAMMnAME", "pROGRAMMnAME"},
    {"", ""},
    {"Notiz", "Notiz"},
    {"a b", "a b"},
    {"Schnittst\xE4rke", "Schnittst\xC3\xA4rke"},
    {"\x80uro", "\xE2\x82\xAC"
                "uro"},
    {"\x81", "\xC2\x81"}, // a byte Windows-1252 leaves undefined keeps its number
    {"\x9F\xFF", "\xC5\xB8\xC3\xBF"},
};

void checkKey(const KeyValueReader& reader, const FileModel& model, const std::string& lookup,
              const std::string& keyInFile)
{
    const std::optional<std::string> value = model.find(keyInFile);
    const std::string text = reader.readText(lookup, "\x01missing");
    if (!value) {
        FUZZ_CHECK(text == "\x01missing");
        FUZZ_CHECK(reader.readText(lookup, "") == "");
        FUZZ_CHECK(reader.readInteger(lookup, 123456789) == 123456789);
        FUZZ_CHECK(reader.readInteger(lookup, -42) == -42);
        FUZZ_CHECK(reader.readReal(lookup, 0.25) == 0.25);
        return;
    }
    const std::string trimmedValue = trimmed(*value);
    FUZZ_CHECK(reader.readText(lookup, "\x02other") == text);
    FUZZ_CHECK(text == (model.byteOrderMark ? singleBytesFromUtf8(trimmedValue) : trimmedValue));
    FUZZ_CHECK(text.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(text.empty() || (!isBlank(text.front()) && !isBlank(text.back())));

    const std::int32_t number = leadingInteger(*value);
    FUZZ_CHECK(reader.readInteger(lookup, 123456789) == number);
    FUZZ_CHECK(reader.readInteger(lookup, -42) == number);
    const double real = reader.readReal(lookup, 0.25);
    FUZZ_CHECK(sameReal(real, parseReal(trimmedValue)));
    FUZZ_CHECK(sameReal(reader.readReal(lookup, -0.5), real));
}

void checkReader(const FileModel& model, const QString& path)
{
    std::vector<std::pair<std::string, std::string>> keys; // lookup, key in the file
    for (const Key& key : fixedKeys)
        keys.emplace_back(key.lookup, model.byteOrderMark ? key.inUtf8 : key.lookup);
    // Keys of the input's own lines, also in the other letter case; with the
    // byte-order mark only ASCII ones, which the lookup leaves as they are.
    for (std::size_t i = 0; i < model.lineKeys.size() && i < 12; ++i) {
        const std::string& key = model.lineKeys[i];
        if (model.byteOrderMark && !isAscii(key))
            continue;
        std::string flipped = key;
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
    for (const auto& key : keys) {
        FUZZ_CHECK(reader.readText(key.first, "\x01missing") == "\x01missing");
        FUZZ_CHECK(reader.readInteger(key.first, 123456789) == 123456789);
    }
}

// ---------------------------------------------------------------------------
// The load command against the model.

enum class Outcome { loaded, wrongName, wrongVersion, wrongType, wrongGear };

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
    if (leadingInteger(model.find("Getriebe").value_or("")) != state.gearRatio)
        return Outcome::wrongGear;
    return Outcome::loaded;
}

double withinLimits(double value, std::int32_t lower, std::int32_t upper)
{
    return std::isnan(value) ? lower : std::clamp<double>(value, lower, upper);
}

// The slider digit for a text with at most one decimal is that decimal.
void checkTenths(const std::string& text, std::int32_t tenths)
{
    FUZZ_CHECK(tenths >= 0 && tenths <= 9);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        FUZZ_CHECK(tenths == 0);
    else if (point + 2 == text.size())
        FUZZ_CHECK(tenths == text[point + 1] - '0');
}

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

struct LoadResult {
    Outcome outcome;
    CalculatorState state;
};

// Loads the workspace file, which holds bytes, and checks everything that
// must hold whatever the bytes are.
LoadResult checkLoad(const std::string& bytes)
{
    const std::string& path = workspace().path;
    const FileStamp stampBefore(path);
    const FileModel model(bytes);
    const CalculatorState before = startState();

    CalculatorState state = before;
    int openDialogs = 0;
    int otherDialogs = 0;
    std::vector<std::pair<std::string, std::string>> messages;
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
    FUZZ_CHECK(loadParameters(state, dialogs));
    FUZZ_CHECK(openDialogs == 1);
    FUZZ_CHECK(otherDialogs == 0);

    const Outcome outcome = expectedOutcome(model, before);
    if (outcome == Outcome::loaded) {
        FUZZ_CHECK(messages.empty());
        const auto integer = [&model](const char* key) { return leadingInteger(model.find(key).value_or("")); };
        const auto real = [&model](const char* key) { return parseReal(trimmed(model.find(key).value_or(""))); };
        FUZZ_CHECK(state.knifeSpeed == std::clamp(integer("Messer"), before.knifeSpeedMin, before.knifeSpeedMax));
        FUZZ_CHECK(state.bladeCount
                   == std::clamp(integer("Klingenanzahl"), before.bladeCountMin, before.bladeCountMax));
        FUZZ_CHECK(state.sliceThickness
                   == withinLimits(real("Schnittstaerke"), before.sliceThicknessMin, before.sliceThicknessMax));
        FUZZ_CHECK(state.productOnBelt
                   == withinLimits(real("ProduktaufBand"), before.productOnBeltMin, before.productOnBeltMax));
    } else {
        // A failed identification shows its one message and keeps the inputs.
        FUZZ_CHECK(messages.size() == 1);
        FUZZ_CHECK(messages[0].first == captionText(before));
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
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        const std::size_t equals = line.find('=');
        FUZZ_CHECK(equals != std::string::npos);
        lines.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    FUZZ_CHECK(start == saved.size());
    const std::vector<std::pair<std::string, std::string>> whole = {
        {"ProgrammName", state.programName},
        {"ProgrammVersion", state.programVersion},
        {"RZTyp", state.machineType},
        {"Getriebe", std::to_string(state.gearRatio)},
        {"Messer", std::to_string(state.knifeSpeed)},
    };
    FUZZ_CHECK(lines.size() == 8);
    for (std::size_t i = 0; i < whole.size(); ++i)
        FUZZ_CHECK(lines[i] == whole[i]);
    FUZZ_CHECK(lines[5].first == "Schnittstaerke");
    FUZZ_CHECK(std::fabs(parseReal(lines[5].second) - state.sliceThickness) <= 1e-10);
    FUZZ_CHECK(lines[6] == std::make_pair(std::string("Klingenanzahl"), std::to_string(state.bladeCount)));
    FUZZ_CHECK(lines[7].first == "ProduktaufBand");
    FUZZ_CHECK(std::fabs(parseReal(lines[7].second) - state.productOnBelt) <= 1e-10);
}

void count(Outcome outcome)
{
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

const LoadOutcomeCounts& loadOutcomeCounts() { return counts; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string& path = workspace().path;
    writeFile(path, bytes);

    const FileModel model(bytes);
    checkReader(model, workspace().qtPath);
    const LoadResult result = checkLoad(bytes);
    count(result.outcome);

    // What the program saves for loaded inputs loads back to the same file.
    if (result.outcome == Outcome::loaded) {
        const std::string saved = parameterFileBytes(result.state);
        checkSavedFile(saved, result.state);
        writeFile(path, saved);
        const LoadResult reloaded = checkLoad(saved);
        FUZZ_CHECK(reloaded.outcome == Outcome::loaded);
        FUZZ_CHECK(parameterFileBytes(reloaded.state) == saved);
    }
    return 0;
}
