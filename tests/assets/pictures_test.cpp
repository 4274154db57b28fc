// Checks the pictures as the program sees them: through the embedded resources.

#include "pictures.h"
#include "qr_matrix.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

QByteArray resourceBytes(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 le32(const QByteArray& bytes, int at)
{
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16
           | quint32(quint8(bytes[at + 3])) << 24;
}

int le16(const QByteArray& bytes, int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; }

QImage load(const char* path) { return QImage(QString::fromLatin1(path)); }

// ------------------------------------------------------------ size and depth

struct PictureCase {
    const char* name;
    const char* path;
    int width;
    int height;
    int bitsPerPixel;
};

const PictureCase pictureCases[] = {
    {"panel", panelPicturePath, 1181, 273, 24},   {"knife_down", knifeDownPicturePath, 90, 80, 24},
    {"knife_up", knifeUpPicturePath, 84, 79, 24}, {"machine", machinePicturePath, 358, 253, 24},
    {"qr", qrPicturePath, 140, 140, 8},           {"icon", iconPicturePath, 27, 32, 24},
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path; }

class EmbeddedPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(EmbeddedPicture, HeaderDeclaresSizeAndDepth)
{
    const PictureCase& c = GetParam();
    const QByteArray bmp = resourceBytes(c.path);
    ASSERT_GE(bmp.size(), 54) << c.path << " is not among the resources";
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(bmp, 2), quint32(bmp.size())) << "declared file size";
    EXPECT_EQ(qint32(le32(bmp, 18)), c.width);
    EXPECT_EQ(std::abs(qint32(le32(bmp, 22))), c.height);
    EXPECT_EQ(le16(bmp, 28), c.bitsPerPixel);
    EXPECT_EQ(le32(bmp, 30), 0u) << "uncompressed";
}

TEST_P(EmbeddedPicture, LoadsWithSizeAndIsNotBlank)
{
    const PictureCase& c = GetParam();
    const QImage image = load(c.path);
    ASSERT_FALSE(image.isNull()) << c.path;
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);

    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 2) << "a single flat colour";
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedPicture, ::testing::ValuesIn(pictureCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ------------------------------------------------------------ QR code

const std::string webUrl = "https://www.veltar.example";

TEST(QrPicture, PaletteHoldsBlackAndWhiteAndPixelsUseOnlyThem)
{
    const QByteArray bmp = resourceBytes(qrPicturePath);
    ASSERT_GE(bmp.size(), 54);
    const quint32 infoSize = le32(bmp, 14);
    const quint32 declared = le32(bmp, 46);
    const int entries = declared == 0 ? 256 : int(declared);
    ASSERT_LE(14 + infoSize + 4 * entries, quint32(bmp.size()));
    bool hasBlack = false;
    bool hasWhite = false;
    for (int i = 0; i < entries; ++i) {
        const int at = 14 + int(infoSize) + 4 * i; // blue, green, red, reserved
        const int b = quint8(bmp[at]), g = quint8(bmp[at + 1]), r = quint8(bmp[at + 2]);
        hasBlack = hasBlack || (r == 0 && g == 0 && b == 0);
        hasWhite = hasWhite || (r == 255 && g == 255 && b == 255);
    }
    EXPECT_TRUE(hasBlack);
    EXPECT_TRUE(hasWhite);

    const QImage image = load(qrPicturePath);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xffffff;
            grey += (p != 0x000000 && p != 0xffffff) ? 1 : 0;
        }
    EXPECT_EQ(grey, 0) << "pixels other than pure black or white";
}

bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

struct QrLayout {
    QRect symbol; // the dark modules' bounding box: the finder patterns span it
    int module = 0;
};

QrLayout findLayout(const QImage& image, int moduleCount)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDark(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QrLayout layout;
    layout.symbol = QRect(QPoint(left, top), QPoint(right, bottom));
    layout.module = moduleCount > 0 ? layout.symbol.width() / moduleCount : 0;
    return layout;
}

QrModules sampleModules(const QImage& image, const QrLayout& layout, int moduleCount)
{
    QrModules modules(moduleCount, std::vector<bool>(moduleCount, false));
    for (int row = 0; row < moduleCount; ++row)
        for (int col = 0; col < moduleCount; ++col)
            modules[row][col] = isDark(image, layout.symbol.left() + col * layout.module + layout.module / 2,
                                       layout.symbol.top() + row * layout.module + layout.module / 2);
    return modules;
}

class QrPictureModules : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = load(qrPicturePath);
        ASSERT_FALSE(image.isNull());
        expected = qrModules(webUrl);
        n = int(expected.size());
        ASSERT_GT(n, 0) << "the encoder produced no symbol";
        layout = findLayout(image, n);
    }

    QImage image;
    QrModules expected;
    int n = 0;
    QrLayout layout;
};

TEST_F(QrPictureModules, SymbolIsWholePixelSquaresCentredWithQuietZone)
{
    const QRect s = layout.symbol;
    ASSERT_GT(layout.module, 0);
    EXPECT_EQ(s.width(), n * layout.module) << "modules are not whole pixels";
    EXPECT_EQ(s.height(), n * layout.module);
    const int quiet = 4 * layout.module;
    EXPECT_GE(s.left(), quiet);
    EXPECT_GE(s.top(), quiet);
    EXPECT_GE(image.width() - 1 - s.right(), quiet);
    EXPECT_GE(image.height() - 1 - s.bottom(), quiet);
    EXPECT_LE(std::abs(s.left() - (image.width() - 1 - s.right())), 1) << "not centred";
    EXPECT_LE(std::abs(s.top() - (image.height() - 1 - s.bottom())), 1) << "not centred";
    EXPECT_GT((n + 8) * (layout.module + 1), image.width()) << "a larger module would fit";

    // Every pixel of a module has its centre's colour: no blur, no seams.
    int strayPixels = 0;
    for (int y = s.top(); y <= s.bottom(); ++y)
        for (int x = s.left(); x <= s.right(); ++x) {
            const int cx = s.left() + (x - s.left()) / layout.module * layout.module + layout.module / 2;
            const int cy = s.top() + (y - s.top()) / layout.module * layout.module + layout.module / 2;
            strayPixels += isDark(image, x, y) != isDark(image, cx, cy) ? 1 : 0;
        }
    EXPECT_EQ(strayPixels, 0);
}

TEST_F(QrPictureModules, EncodesTheMakersWebAddress)
{
    ASSERT_GT(layout.module, 0);
    EXPECT_TRUE(sampleModules(image, layout, n) == expected);
}

TEST_F(QrPictureModules, DiffersFromAnotherAddressOfTheSameLength)
{
    ASSERT_GT(layout.module, 0);
    const QrModules other = qrModules("https://www.veltor.example");
    ASSERT_EQ(int(other.size()), n) << "the comparison needs an equally large symbol";
    EXPECT_FALSE(sampleModules(image, layout, n) == other);
}

// ------------------------------------------------------------ panel displays

struct DisplayCase {
    const char* name;
    QRect box; // inclusive pixel area the program's text field lies over
};

const DisplayCase displayCases[] = {
    {"belt", QRect(QPoint(18, 58), QPoint(232, 127))},
    {"knife", QRect(QPoint(423, 58), QPoint(637, 127))},
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class PanelDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(PanelDisplay, IsPureWhiteExactlyOverItsBox)
{
    const QRect b = GetParam().box;
    const QImage panel = load(panelPicturePath);
    ASSERT_FALSE(panel.isNull());
    const QRgb white = qRgb(255, 255, 255);
    const QPoint inside[] = {b.topLeft(),
                             b.topRight(),
                             b.bottomLeft(),
                             b.bottomRight(),
                             b.center(),
                             QPoint(b.center().x(), b.top()),
                             QPoint(b.center().x(), b.bottom()),
                             QPoint(b.left(), b.center().y()),
                             QPoint(b.right(), b.center().y())};
    for (const QPoint& p : inside)
        EXPECT_EQ(panel.pixel(p), white) << "inside at " << p.x() << "," << p.y();

    // The bezel starts right at the edge, so a shifted box shows.
    const QPoint outside[] = {b.topLeft() - QPoint(1, 1),           b.topRight() + QPoint(1, -1),
                              b.bottomLeft() + QPoint(-1, 1),       b.bottomRight() + QPoint(1, 1),
                              QPoint(b.center().x(), b.top() - 1),  QPoint(b.center().x(), b.bottom() + 1),
                              QPoint(b.left() - 1, b.center().y()), QPoint(b.right() + 1, b.center().y())};
    for (const QPoint& p : outside)
        EXPECT_LT(qGray(panel.pixel(p)), 100) << "outside at " << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(All, PanelDisplay, ::testing::ValuesIn(displayCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ------------------------------------------------------------ arrow buttons

struct ArrowCase {
    const char* name;
    const char* path;
    QRect button; // square or whole picture holding one round button
    bool up;
};

const ArrowCase arrowCases[] = {
    {"panel_belt_down", panelPicturePath, QRect(31, 136, 80, 80), false},
    {"panel_belt_up", panelPicturePath, QRect(142, 136, 80, 80), true},
    {"panel_knife_down", panelPicturePath, QRect(436, 136, 80, 80), false},
    {"panel_knife_up", panelPicturePath, QRect(547, 136, 80, 80), true},
    {"knife_down", knifeDownPicturePath, QRect(0, 0, 90, 80), false},
    {"knife_up", knifeUpPicturePath, QRect(0, 0, 84, 79), true},
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class ArrowButton : public ::testing::TestWithParam<ArrowCase> {};

// A triangle has most of its area next to its base, which lies opposite the
// direction it points.
TEST_P(ArrowButton, ArrowPointsTheRightWay)
{
    const ArrowCase& c = GetParam();
    const QImage image = load(c.path);
    ASSERT_FALSE(image.isNull());

    // Only the cap's middle: the dark ring round the button lies further out.
    const int cx = c.button.left() + c.button.width() / 2;
    const int cy = c.button.top() + c.button.height() / 2;
    const QRect window(cx - 22, cy - 22, 44, 44);
    int top = window.bottom(), bottom = window.top(), dark = 0;
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (qGray(image.pixel(x, y)) < 70) {
                ++dark;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GT(dark, 150) << "no arrow in the middle of the button";
    EXPECT_NEAR((top + bottom) / 2.0, cy, 6.0) << "arrow off centre";

    const double middle = (top + bottom) / 2.0;
    int upper = 0, lower = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (qGray(image.pixel(x, y)) < 70)
                (y < middle ? upper : lower) += 1;
    if (c.up)
        EXPECT_GT(lower, upper * 3 / 2);
    else
        EXPECT_GT(upper, lower * 3 / 2);
}

INSTANTIATE_TEST_SUITE_P(All, ArrowButton, ::testing::ValuesIn(arrowCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
