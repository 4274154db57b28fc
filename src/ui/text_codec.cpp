#include "ui/text_codec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

QString fromWindows1252(const std::string& text)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

std::string toWindows1252(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
