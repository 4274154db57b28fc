/*
 * Checks that file names pass between raw bytes and QString without loss. Bytes go through
 * fileNameFromBytes and back through fileNameBytes; outside Windows, encoded URLs also go through
 * localFileName before their bytes are compared.
 */
#include "platform/file_names.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace {

// Names as a Linux folder may hold them: each must come back byte for byte,
// and what is UTF-8 reads as text.
TEST(FileNamesTest, EveryNameKeepsItsBytes)
{
    // Some literals are split in two because a hex escape takes in all hex digits that follow:
    // "\x80a" would be one escape, not a byte and a letter.
    const struct {
        const char* what;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"ASCII", "Produkt.RZ10", true},
        {"accents", "Caf\xC3\xA9.RZ10", true},
        {"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB4\xD1\x83\xD0\xBA\xD1\x82.RZ10", true},
        {"beyond 16 bits", "\xF0\x9F\x94\xAA.RZ10", true},
        {"beyond 16 bits, its second half like a kept byte", "\xF0\x90\x82\x80.RZ10", true},
        {"bytes that are no UTF-8", "bad\xFF\xFE.RZ10", false},
        {"Windows-1252", "Caf\xE9.RZ10", false},
        {"overlong slash",
         "a\xC0\xAF"
         "b",
         false},
        {"an encoded surrogate",
         "a\xED\xA0\x80"
         "b",
         false},
        {"a sequence cut off at the end", "a\xE2\x82", false},
        {"a lone continuation byte",
         "\x80"
         "a",
         false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // F0 90 82 80 is U+10080, which a QString holds as the pair D800 DC80: the low half must
        // be read with its high half to give these four bytes back.
        const QString name = fileNameFromBytes(QByteArrayView(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
        EXPECT_EQ(fileNameBytes(name).toStdString(), c.bytes);
        if (c.utf8)
            EXPECT_EQ(name, QString::fromStdString(c.bytes));
        else
            EXPECT_FALSE(name.contains(QChar::ReplacementCharacter)) << "a byte was lost";
    }
}

TEST(FileNamesTest, AnotherNameNeverSpellsTheSameBytes)
{
    // U+00FF and U+00FE are characters in their own right, so they are encoded as C3 BF and C3 BE.
    EXPECT_NE(fileNameBytes(QStringLiteral("bad\u00FF\u00FE")), QByteArray("bad\xFF\xFE"));
    EXPECT_EQ(fileNameBytes(QStringLiteral("bad\u00FF\u00FE")), QByteArray("bad\xC3\xBF\xC3\xBE"));
}

#ifndef Q_OS_WIN
TEST(FileNamesTest, FileUrlsNameTheFileTheirBytesSpell)
{
    const struct {
        const char* url;
        std::string bytes; // empty: no local file
    } cases[] = {
        {"file:///tmp/bad%FF%FE.RZ10", "/tmp/bad\xFF\xFE.RZ10"},
        {"file:///tmp/Caf%C3%A9.RZ10", "/tmp/Caf\xC3\xA9.RZ10"},
        {"file:///tmp/Caf\xC3\xA9 1.RZ10", "/tmp/Caf\xC3\xA9 1.RZ10"},
        {"file://localhost/tmp/a%20b.RZ10", "/tmp/a b.RZ10"},
        {"https://www.veltar.example/a.RZ10", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The https URL must give a name without bytes; an empty host and localhost both name a
        // local path.
        EXPECT_EQ(fileNameBytes(localFileName(QUrl::fromEncoded(QByteArray(c.url)))).toStdString(), c.bytes);
    }
}
#endif

} // namespace
