// Checks the committed Windows icon as the resource compiler and Explorer
// read it: an icon directory whose entries point at PNG pictures of the
// declared square sizes, the emblem on a transparent background.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <vector>

namespace {

// Builds a little-endian number by starting at the last byte, so that the first byte ends up
// lowest: the bytes 00 01 give 0x0100 = 256. The quint8 cast keeps a byte of 0x80 or more from
// being sign-extended over the higher bits. The caller makes sure that `at + size` stays within
// the array.
quint32 le(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

struct Entry {
    int width;
    int height;
    int bitsPerPixel;
    quint32 size;
    quint32 offset;
};

class WindowsIcon : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(QStringLiteral(WINDOWS_ICON_PATH));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << WINDOWS_ICON_PATH;
        ico = file.readAll();
        // A failed ASSERT here ends SetUp and skips the test body, so nothing below reads past the
        // end of a short file.
        ASSERT_GE(ico.size(), 6);
        ASSERT_EQ(le(ico, 0, 2), 0u) << "reserved";
        ASSERT_EQ(le(ico, 2, 2), 1u) << "an icon, not a cursor";
        const int count = int(le(ico, 4, 2));
        // Six bytes of header and 16 for each entry: five entries need 6 + 80 = 86 bytes.
        ASSERT_GE(ico.size(), 6 + 16 * count);
        for (int i = 0; i < count; ++i) {
            const qsizetype at = 6 + 16 * i;
            // A stored 0 means 256.
            const int width = int(le(ico, at, 1)) == 0 ? 256 : int(le(ico, at, 1));
            const int height = int(le(ico, at + 1, 1)) == 0 ? 256 : int(le(ico, at + 1, 1));
            EXPECT_EQ(le(ico, at + 2, 1), 0u) << "no palette";
            EXPECT_EQ(le(ico, at + 4, 2), 1u) << "planes";
            entries.push_back({width, height, int(le(ico, at + 6, 2)), le(ico, at + 8, 4), le(ico, at + 12, 4)});
        }
    }

    QByteArray ico;
    std::vector<Entry> entries;
};

TEST_F(WindowsIcon, HasTheSizesWindowsAsksFor)
{
    std::vector<int> sizes;
    for (const Entry& entry : entries) {
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.bitsPerPixel, 32);
        sizes.push_back(entry.width);
    }
    // Compares number and order too, so an empty directory, which passes the loop unchecked, fails
    // here.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

TEST_F(WindowsIcon, PicturesFollowTheDirectoryWithoutGapsOrOverlap)
{
    quint32 expectedOffset = quint32(6 + 16 * entries.size());
    for (const Entry& entry : entries) {
        EXPECT_EQ(entry.offset, expectedOffset) << entry.width << "x" << entry.height;
        // Goes on from the stored offset, so that one gap is reported once and not again for each
        // later picture.
        expectedOffset = entry.offset + entry.size;
    }
    EXPECT_EQ(qsizetype(expectedOffset), ico.size());
}

TEST_F(WindowsIcon, EachPictureIsTheEmblemOnTransparency)
{
    for (const Entry& entry : entries) {
        SCOPED_TRACE(testing::Message() << entry.width << "x" << entry.height);
        ASSERT_LE(qsizetype(entry.offset) + qsizetype(entry.size), ico.size());
        const QByteArray data = ico.mid(entry.offset, entry.size);
        ASSERT_TRUE(data.startsWith("\x89PNG\r\n\x1a\n"));
        // A picture that cannot be decoded stays null through the conversion, and the next check
        // catches it.
        const QImage image = QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), entry.width);
        EXPECT_EQ(image.height(), entry.height);
        const int last = entry.width - 1;
        // The shield is narrower than tall: the side margins stay clear.
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        // Centre column near the top: inside the shield, its dark blue.
        const QRgb shield = image.pixel(entry.width / 2, entry.height / 8);
        // In the 16 pixel picture this is column 8, row 2.
        EXPECT_EQ(qAlpha(shield), 255);
        // White and grey have equal red and blue, so neither passes the margin of 40.
        EXPECT_GT(qBlue(shield), qRed(shield) + 40);
    }
}

} // namespace
