// What the conversions make of many decimal texts and what the calculation
// makes of many inputs, written so that two platforms' builds can be
// compared byte for byte (compare-conversions):
//   conversion_table --texts FILE    writes the texts, each ended by a NUL byte
//   conversion_table FILE RESULTS    reads such texts, writes one line each,
//                                    then one line for each set of inputs
// Only the native build writes texts: the halfway points need glibc's printing.

#include "core/calculator_state.h"
#include "core/conversions.h"
#include "core/recalculate.h"

#include "composed_inputs.h"
#include "decimal_texts.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string hex(std::uint64_t value)
{
    char buffer[17];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    return std::string(static_cast<std::size_t>(16 - (end - buffer)), '0') + std::string(buffer, end);
}

template <typename T>
std::uint64_t bitsOf(T value)
{
    static_assert(sizeof(T) <= sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

// Binary files on both platforms: Windows would turn "\n" into CR LF.
bool writeFile(const char* path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

bool readFile(const char* path, std::string& bytes)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    return read;
}

std::string results(const std::string& text)
{
    const double real = parseReal(text);
    return hex(bitsOf(real)) + " " + hex(bitsOf(parseRealSingle(text))) + " " + realText(real) + " "
           + integerText(roundHalfEven(real, IntegerWidth::bits32)) + " "
           + integerText(roundHalfEven(real, IntegerWidth::bits64)) + " " + integerText(truncateToInteger(real)) + " "
           + integerText(parseInteger(text)) + "\n";
}

// Every slice thickness, blade count and knife speed the window allows,
// with the product loads taken in turn: the belt speed and capacity with
// their texts. A contracted or reordered operation changes some of them.
std::string calculationLines()
{
    CalculatorState state;
    initCalculatorState(state);
    const std::vector<double> loads = composedProductLoads();
    std::size_t next = 0;
    std::string lines;
    for (const double thickness : composedSliceThicknesses()) {
        for (std::int32_t blades = state.bladeCountMin; blades <= state.bladeCountMax; ++blades) {
            for (std::int32_t knife = state.knifeSpeedMin; knife <= state.knifeSpeedMax; ++knife) {
                state.sliceThickness = thickness;
                state.bladeCount = blades;
                state.knifeSpeed = knife;
                state.productOnBelt = loads[next++ % loads.size()];
                recalculate(state);
                lines += integerText(state.beltSpeed) + " " + integerText(state.capacity) + " "
                         + integerText(state.noBeltSpeed) + " '" + state.beltSpeedText + "' '" + state.capacityText
                         + "'\n";
            }
        }
    }
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--texts") == 0) {
        std::vector<std::string> texts = trickyDecimalTexts();
        for (const auto& more : {halfwayTexts(3000, 20000), generatedDecimalTexts(1252, 200000)})
            texts.insert(texts.end(), more.begin(), more.end());
        std::string bytes;
        for (const std::string& text : texts)
            bytes += text + '\0';
        return writeFile(argv[2], bytes) ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s --texts FILE | %s TEXTS RESULTS\n", argv[0], argv[0]);
        return 2;
    }
    std::string texts;
    if (!readFile(argv[1], texts))
        return 1;
    std::string lines;
    for (std::size_t start = 0, end = 0; (end = texts.find('\0', start)) != std::string::npos; start = end + 1)
        lines += results(texts.substr(start, end - start));
    lines += calculationLines();
    return writeFile(argv[2], lines) ? 0 : 1;
}
