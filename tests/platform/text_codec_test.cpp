/*
 * Checks the Windows-1252 conversion both ways, first byte by byte against Qt's decoder, then with
 * short texts that include a character the code page lacks.
 */
#include "platform/text_codec.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// Every byte decodes as Qt's own Windows-1252 converter does and encodes back.
TEST(TextCodecTest, AgreesWithTheReferenceConverterForEveryByte)
{
    QStringDecoder reference("windows-1252");
    ASSERT_TRUE(reference.isValid());
    for (int byte = 0; byte < 256; ++byte) {
        // Built by length, so that byte 0 makes a text of one character instead of an empty one.
        const std::string text(1, static_cast<char>(byte));
        const QString decoded = fromWindows1252(text);
        EXPECT_EQ(decoded, reference.decode(QByteArray(text.data(), 1))) << byte;
        EXPECT_EQ(toWindows1252(decoded), text) << byte;
    }
}

TEST(TextCodecTest, TextsOfTheProgram)
{
    EXPECT_EQ(fromWindows1252("Schnittst\xE4rke"), QString::fromUtf8("Schnittstärke"));
    EXPECT_EQ(fromWindows1252("\x80 5"), QString::fromUtf8("€ 5"));
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Gew\u00fcnschte \u20ac")), "Gew\xFCnschte \x80");
    EXPECT_EQ(toWindows1252(QString::fromUtf8("\u4e2d1")), "?1");
    EXPECT_EQ(fromWindows1252(std::string("a\0b", 3)).size(), 3);
}

} // namespace
