/*
 * Converts texts between Windows-1252 bytes and Qt's UTF-16, unit by unit.
 */
#include "platform/text_codec.h"

#include "core/windows_1252.h"

QString fromWindows1252(const std::string& text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    // Without the unsigned cast, bytes from 0x80 up could turn negative.
    for (const char c : text)
        result.append(QChar(static_cast<char16_t>(windows1252ToUnicode(static_cast<unsigned char>(c)))));
    return result;
}

std::string toWindows1252(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    // A character beyond 16 bits is two units and so yields two bytes.
    for (const QChar c : text)
        result.push_back(unicodeToWindows1252(c.unicode()));
    return result;
}
