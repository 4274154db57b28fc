#include "platform/temporary_names.h"

#include <algorithm>

namespace {

const QByteArray marker = QByteArrayLiteral(".tranchex-");
constexpr qsizetype uniqueLength = 6;

bool isLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "." + as much of the target's name as fits + the marker. Cut between
// characters, never inside one, so the name still reads as text.
QByteArray prefixFor(const QByteArray& target, qsizetype nameLimit)
{
    qsizetype kept = std::clamp<qsizetype>(nameLimit - 1 - marker.size() - uniqueLength, 0, target.size());
    while (kept > 0 && kept < target.size() && (static_cast<unsigned char>(target.at(kept)) & 0xC0u) == 0x80u)
        --kept;
    return '.' + target.left(kept) + marker;
}

} // namespace

QByteArray temporaryName(const QByteArray& target, qsizetype nameLimit, const QByteArray& unique)
{
    return prefixFor(target, nameLimit) + unique;
}

bool isTemporaryNameOf(const QByteArray& candidate, const QByteArray& target, qsizetype nameLimit)
{
    const QByteArray prefix = prefixFor(target, nameLimit);
    return candidate.size() == prefix.size() + uniqueLength && candidate.startsWith(prefix)
           && std::all_of(candidate.cend() - uniqueLength, candidate.cend(), isLetterOrDigit);
}
