// Checks the pictures as the program sees them: through the embedded resources.

#include "pictures.h"
#include "qr_matrix.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QResource>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

QImage load(const char* path) { return embeddedPicture(path); }

// ------------------------------------------------------------ size and depth

struct PictureCase {
    const char* name;
    const char* path;
    const char* path2x;
    // Width and height are those of the 1x picture; the 2x test doubles them. The depth holds for
    // both.
    int width;
    int height;
    int bitsPerPixel;
};

const PictureCase pictureCases[] = {
    {"panel", panelPicturePath, panelPicture2xPath, 1181, 273, 24},
    {"knife_down", knifeDownPicturePath, knifeDownPicture2xPath, 90, 80, 24},
    {"knife_up", knifeUpPicturePath, knifeUpPicture2xPath, 84, 79, 24},
    {"machine", machinePicturePath, machinePicture2xPath, 358, 253, 24},
    {"qr", qrPicturePath, qrPicture2xPath, 140, 140, 8},
    {"icon", iconPicturePath, iconPicture2xPath, 27, 32, 24},
};

// Found by the test framework through the argument's type; a failure then shows the path instead
// of the struct's raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path; }

class EmbeddedPicture : public ::testing::TestWithParam<PictureCase> {};

// The 1x picture is painted from the program's own bytes: a copy would cost
// start-up time and memory.
TEST_P(EmbeddedPicture, ViewsTheProgramsOwnBytes)
{
    const PictureCase& c = GetParam();
    const QResource resource(QString::fromLatin1(c.path));
    ASSERT_TRUE(resource.isValid()) << c.path << " is not among the resources";
    // The pointer comparison below needs plain storage: for a compressed entry, data() would point
    // at packed bytes that no image can show directly.
    ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    const QImage image = load(c.path);
    ASSERT_FALSE(image.isNull());
    // constBits() matters here: bits() could detach the image and make a copy, and the comparison
    // would then fail for a picture that was loaded in place.
    const auto* first = reinterpret_cast<const uchar*>(image.constBits());
    EXPECT_EQ(first, resource.data()) << "the picture was copied";
    EXPECT_EQ(image.depth(), c.bitsPerPixel);
}

// Unpacked from the compressed 2x set: the same drawing at twice the pixels.
TEST_P(EmbeddedPicture, The2xPictureIsTwiceAsLarge)
{
    const PictureCase& c = GetParam();
    const QImage image = load(c.path2x);
    ASSERT_FALSE(image.isNull()) << c.path2x;
    // For knife_down, 90 by 80 must become 180 by 160, while the bits per pixel stay the same.
    EXPECT_EQ(image.size(), QSize(c.width, c.height) * 2);
    EXPECT_EQ(image.depth(), c.bitsPerPixel);
}

TEST_P(EmbeddedPicture, LoadsWithSizeAndIsNotBlank)
{
    const PictureCase& c = GetParam();
    const QImage image = load(c.path);
    ASSERT_FALSE(image.isNull()) << c.path;
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);

    // Gathers the distinct colours; a picture filled with one colour leaves a single entry,
    // however large it is.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 2) << "a single flat colour";
}

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, EmbeddedPicture, ::testing::ValuesIn(pictureCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(EmbeddedPictureTest, OtherPathsAreNoPicture)
{
    // Among these are a missing entry, a folder and a name without the resource prefix. EXPECT
    // rather than ASSERT lets the loop go on to the remaining paths after a failure.
    for (const char* path : {":/pictures/missing.pixels", "", ":/pictures", "panel.pixels"})
        EXPECT_TRUE(embeddedPicture(path).isNull()) << path;
}

// ------------------------------------------------------------ QR code

const std::string webUrl = "https://www.veltar.example";

TEST(QrPicture, PixelsArePureBlackOrWhite)
{
    const QImage image = load(qrPicturePath);
    ASSERT_FALSE(image.isNull());
    int black = 0;
    int white = 0;
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Drops the alpha byte, so that only red, green and blue are compared. The nested
            // conditional below then picks the counter to raise.
            const QRgb p = image.pixel(x, y) & 0xffffff;
            (p == 0x000000 ? black : p == 0xffffff ? white : grey) += 1;
        }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    EXPECT_EQ(grey, 0) << "pixels other than pure black or white";
}

// Each module of the 2x code is the 1x module at twice the size, exactly.
TEST(QrPicture, The2xCodeIsThe1xCodeEnlarged)
{
    const QImage image = load(qrPicturePath);
    const QImage image2x = load(qrPicture2xPath);
    ASSERT_FALSE(image.isNull());
    ASSERT_FALSE(image2x.isNull());
    // The fast transformation repeats pixels without blending, so one pixel becomes a block of 2
    // by 2 and no grey arises at the edges.
    const QImage enlarged = image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Images of different formats or colour tables can differ though they look the same;
    // converting both to RGB32 compares the colours shown.
    EXPECT_TRUE(enlarged.convertToFormat(QImage::Format_RGB32) == image2x.convertToFormat(QImage::Format_RGB32));
}

bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

struct QrLayout {
    QRect symbol; // the dark modules' bounding box: the finder patterns span it
    // Side of a module in pixels; 0 or less means no usable layout, and the tests stop on that
    // before they sample.
    int module = 0;
};

// The module size is the box's width divided by the module count: 100 pixels for 25 modules give
// 4. The division rounds down, so a width that isn't a multiple shows only when the test
// multiplies back.
QrLayout findLayout(const QImage& image, int moduleCount)
{
    // The bounds start inside out, so the first dark pixel sets all four. With no dark pixel they
    // stay so, and the box's width and the module size come out negative.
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

// Reads one pixel at the middle of each module. With the symbol starting at 20 and modules of 4
// pixels, column 3 is read at 20 + 12 + 2 = 34. The layout must have a positive module size and
// lie within the image.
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
    // A failed ASSERT here keeps the test body from running, so the tests can count on a loaded
    // image and an n above zero. The layout comes last because it needs both.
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
    // The QR standard asks for a light margin four modules wide. As right() and bottom() are the
    // last dark pixels, the far margins are counted from the image's last pixel, hence the - 1.
    const int quiet = 4 * layout.module;
    EXPECT_GE(s.left(), quiet);
    EXPECT_GE(s.top(), quiet);
    EXPECT_GE(image.width() - 1 - s.right(), quiet);
    EXPECT_GE(image.height() - 1 - s.bottom(), quiet);
    // One pixel of difference is allowed, since an odd remainder can't be split evenly.
    EXPECT_LE(std::abs(s.left() - (image.width() - 1 - s.right())), 1) << "not centred";
    EXPECT_LE(std::abs(s.top() - (image.height() - 1 - s.bottom())), 1) << "not centred";
    // Eight is the quiet zone on both sides. With 25 modules of 4 pixels in 140, the next size
    // would need 33 * 5 = 165, which is too wide.
    EXPECT_GT((n + 8) * (layout.module + 1), image.width()) << "a larger module would fit";

    // Every pixel of a module has its centre's colour: no blur, no seams.
    int strayPixels = 0;
    for (int y = s.top(); y <= s.bottom(); ++y)
        for (int x = s.left(); x <= s.right(); ++x) {
            // Integer division finds the module's start before half a module is added: offset 7
            // with modules of 4 gives 7 / 4 * 4 + 2 = 6, the centre of the second module.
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

// Shows that the comparison can fail: the addresses differ in one letter. Symbols of unequal size
// would differ whatever the picture held, so the size is asserted first.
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

// Corner points are inclusive here: the belt box runs from 18 to 232 and is 215 pixels wide, 70
// high. The knife box has the same size, 405 pixels further right.
const DisplayCase displayCases[] = {
    {"belt", QRect(QPoint(18, 58), QPoint(232, 127))},
    {"knife", QRect(QPoint(423, 58), QPoint(637, 127))},
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class PanelDisplay : public ::testing::TestWithParam<DisplayCase> {};

// Samples corners, edge middles and the centre, then points one pixel beyond the box. For the belt
// box the middle column is 125, read as white at rows 58 and 127 and as dark at 57 and 128.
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

// These rectangles are given as position and size, unlike the display boxes. The knife buttons on
// the panel sit 405 pixels right of the belt buttons, as their displays do.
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
    // For panel_belt_down the centre is 71, 176, so the window covers columns 49 to 92 and rows
    // 154 to 197.
    const QRect window(cx - 22, cy - 22, 44, 44);
    // The rows start at the opposite ends of the window, so the first dark pixel sets both. They
    // mean nothing until one is found, which the check on the dark count ensures.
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

    // Halves the arrow's own height, not the window's, so a slightly shifted arrow is still split
    // evenly. Rows 160 to 191 give 175.5, with 16 rows on either side.
    const double middle = (top + bottom) / 2.0;
    int upper = 0, lower = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (qGray(image.pixel(x, y)) < 70)
                (y < middle ? upper : lower) += 1;
    // In an ideal triangle the half at the base has three times the area of the half at the tip.
    // Asking for more than one and a half times leaves room for soft edges: 100 dark pixels above
    // need at least 151 below.
    if (c.up)
        EXPECT_GT(lower, upper * 3 / 2);
    else
        EXPECT_GT(upper, lower * 3 / 2);
}

INSTANTIATE_TEST_SUITE_P(All, ArrowButton, ::testing::ValuesIn(arrowCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
