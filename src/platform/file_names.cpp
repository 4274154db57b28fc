#include "platform/file_names.h"

#include <QUrl>

namespace {

constexpr char16_t escapedByteBase = 0xDC00;

bool isEscapedByte(char16_t unit) { return unit >= escapedByteBase + 0x80 && unit <= escapedByteBase + 0xFF; }

// The well-formed UTF-8 sequences of the Unicode standard (its table 3-7):
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
struct SequenceForm {
    unsigned char leadLow, leadHigh, secondLow, secondHigh;
    qsizetype length;
};
constexpr SequenceForm sequenceForms[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

// Length of the well-formed UTF-8 sequence at data[0], or 0.
qsizetype sequenceLength(const unsigned char* data, qsizetype available)
{
    if (data[0] < 0x80u)
        return 1;
    for (const SequenceForm& form : sequenceForms) {
        if (data[0] < form.leadLow || data[0] > form.leadHigh)
            continue;
        if (available < form.length || data[1] < form.secondLow || data[1] > form.secondHigh)
            return 0;
        for (qsizetype i = 2; i < form.length; ++i) {
            if ((data[i] & 0xC0u) != 0x80u)
                return 0;
        }
        return form.length;
    }
    return 0;
}

} // namespace

QString fileNameFromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype runStart = 0; // of the well-formed bytes not yet decoded
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequenceLength(data + at, bytes.size() - at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(runStart, at - runStart));
        name += QChar(static_cast<char16_t>(escapedByteBase + data[at]));
        runStart = ++at;
    }
    name += QString::fromUtf8(bytes.sliced(runStart));
    return name;
}

QByteArray fileNameBytes(const QString& name)
{
    // Qt writes everything but the kept bytes; a lone surrogate of any other
    // kind, which no name decoded here holds, becomes what Qt makes of it.
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name.at(at).unicode();
        if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && name.at(at + 1).isLowSurrogate()) {
            ++at; // a character beyond 16 bits, whose second half may look like a kept byte
            continue;
        }
        if (!isEscapedByte(unit))
            continue;
        bytes += QStringView(name).sliced(runStart, at - runStart).toUtf8();
        bytes += static_cast<char>(unit - escapedByteBase);
        runStart = at + 1;
    }
    bytes += QStringView(name).sliced(runStart).toUtf8();
    return bytes;
}

QString localFileName(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
#ifdef Q_OS_WIN
    return url.toLocalFile();
#else
    // A host other than this one is a share, which Qt names as //host/path.
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return url.toLocalFile();
    return fileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
#endif
}
