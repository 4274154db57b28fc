#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QUrl;

// A Linux file name is bytes, not text: an old archive or a Windows share
// may hold names that are not UTF-8. Such a name is carried in a QString
// with each byte that is not part of UTF-8 kept as the lone surrogate
// U+DC80 to U+DCFF, which decoded UTF-8 never holds, so that the bytes come
// back whole when the file is opened. Valid UTF-8 reads as Qt reads it.
QString fileNameFromBytes(QByteArrayView bytes);
QByteArray fileNameBytes(const QString& name);

// The local file a file: URL names, with its bytes kept as above where the
// URL's percent-encoding spells bytes that are not UTF-8; empty for any
// other URL.
QString localFileName(const QUrl& url);
