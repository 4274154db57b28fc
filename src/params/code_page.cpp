#include "params/code_page.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>

std::string utf8ToSingleBytes(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t code : decoded.toUcs4())
        bytes += code <= 0xFF ? static_cast<char>(code) : '?';
    return bytes;
}

namespace {

// Keys are asked for in the single bytes of a file without the mark, which
// are Windows-1252; a file with the mark spells them in UTF-8. Windows-1252
// equals Latin-1 but for 0x80 to 0x9F; the five bytes it leaves unassigned
// keep the number of the control character, as Windows reads them. A table
// of our own: Qt decodes Windows-1252 only through ICU, which the Windows
// build's Qt does not have (QT_FEATURE_icu is off there).
constexpr std::array<char16_t, 32> windows1252Upper = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::string windows1252ToUtf8(std::string_view text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text); // ASCII, as the program's own keys are: the same bytes
    QString decoded;
    decoded.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        decoded += QChar(byte >= 0x80 && byte <= 0x9F ? windows1252Upper[byte - 0x80u] : char16_t{byte});
    }
    return decoded.toStdString();
}
