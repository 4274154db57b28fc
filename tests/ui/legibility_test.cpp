// What the operator sees of the controls on any desktop: contrast of the
// fixed digit colours under a dark palette, the keyboard focus, the maker's
// address within its box. Measured from grabs of the real widgets.
#include "window_harness.h"

#include "core/recalculate.h"
#include "ui/spin_field.h"

#include <QApplication>
#include <QFocusFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG relative luminance and contrast ratio.
double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Debian's qt6ct "darker" scheme, the palette a dark desktop hands to Qt.
QPalette darkerPalette()
{
    QPalette p;
    const struct {
        QPalette::ColorRole role;
        QRgb rgb;
    } colours[] = {
        {QPalette::WindowText, 0xffffff}, {QPalette::Button, 0x424245},
        {QPalette::Light, 0x979797},      {QPalette::Midlight, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e},       {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},       {QPalette::BrightText, 0xffffff},
        {QPalette::ButtonText, 0xffffff}, {QPalette::Base, 0x3d3d3d},
        {QPalette::Window, 0x222020},     {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},  {QPalette::HighlightedText, 0xf9f9f9},
    };
    for (const auto& c : colours)
        p.setColor(c.role, QColor(c.rgb));
    return p;
}

class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette) : saved_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~PaletteScope() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

struct Seen {
    QColor background;  // the most frequent colour inside the edge
    int textPixels = 0; // pixels exactly in the text colour
};

Seen look(QWidget* widget, const QColor& text)
{
    const QImage image = widget->grab().toImage();
    std::map<QRgb, int> counts;
    Seen seen;
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xffffff;
            ++counts[pixel];
            if (pixel == (text.rgb() & 0xffffff))
                ++seen.textPixels;
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    seen.background = QColor(most->first);
    return seen;
}

struct Digits {
    ControlId control;
    QColor text;
    double minimumContrast;
    QColor lightBackground;
};

const QColor red(255, 0, 0);
const QColor blue(0, 12, 252);
const QColor white(255, 255, 255);
const QColor face(239, 239, 239);

const Digits fixedColourDigits[] = {
    {ControlId::beltSpeedDisplay, red, 3.0, face},      {ControlId::knifeSpeedField, red, 3.0, white},
    {ControlId::sliceThicknessField, blue, 4.5, white}, {ControlId::bladeCountField, blue, 4.5, white},
    {ControlId::productOnBeltField, blue, 4.5, white},
};

TEST(LegibilityTest, FixedDigitColoursStandOnTheirLightBackgroundUnderADarkPalette)
{
    PaletteScope dark(darkerPalette());
    WindowHarness h;
    for (const Digits& d : fixedColourDigits) {
        const Seen seen = look(h.widget(d.control), d.text);
        const std::string name = h.widget(d.control)->objectName().toStdString();
        EXPECT_GE(seen.textPixels, 5) << name << ": no digits drawn in their colour";
        EXPECT_EQ(seen.background, d.lightBackground) << name;
        EXPECT_GE(contrast(d.text, seen.background), d.minimumContrast) << name;
    }
    // The capacity keeps one light face whether it shows a figure or, red,
    // the marker for no belt speed.
    recalculate(h.state);
    showResults(h.main, h.state);
    const Seen figure = look(h.widget(ControlId::capacityDisplay), Qt::black);
    EXPECT_GE(figure.textPixels, 5);
    EXPECT_EQ(figure.background, face);
    h.state.bladeCount = 10;
    h.state.sliceThickness = 148;
    recalculate(h.state);
    ASSERT_NE(h.state.noBeltSpeed, 0);
    showResults(h.main, h.state);
    const Seen marker = look(h.widget(ControlId::capacityDisplay), red);
    EXPECT_GE(marker.textPixels, 5);
    EXPECT_EQ(marker.background, face);
    EXPECT_GE(contrast(red, marker.background), 3.0);
}

// A spin field's arrows in its digits' colour, as legible on their buttons as
// the digits on the field.
TEST(LegibilityTest, SpinArrowsStandOutUnderADarkPalette)
{
    PaletteScope dark(darkerPalette());
    WindowHarness h;
    for (const ControlId id :
         {ControlId::sliceThicknessField, ControlId::bladeCountField, ControlId::productOnBeltField}) {
        auto* spin = h.widget<SpinField>(id);
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_SpinBoxUp;
        option.buttonSymbols = spin->buttonSymbols();
        const QRect arrow = spin->style()
                                ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin)
                                .adjusted(1, 1, -1, -1);
        const QImage image = spin->grab(arrow).toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y) & 0xffffff];
        const QColor button(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first);
        double best = 1.0;
        for (const auto& [rgb, count] : counts)
            best = std::max(best, contrast(QColor(rgb), button));
        EXPECT_GE(best, 4.5) << spin->objectName().toStdString() << ": the arrow on " << button.name().toStdString();
    }
}

TEST(LegibilityTest, LightPaletteShowsTheFieldsAsBeforeAndTheDisplaysOnTheFace)
{
    WindowHarness h;
    for (const Digits& d : fixedColourDigits)
        EXPECT_EQ(look(h.widget(d.control), d.text).background, d.lightBackground)
            << h.widget(d.control)->objectName().toStdString();
    // The capacity display without a fixed colour of its own stands on the light face too.
    EXPECT_EQ(look(h.widget(ControlId::capacityDisplay), Qt::black).background, face);
}

// Two pixels in the highlight colour just outside the control, on each side,
// over the picture of a knife button as over a display's bezel.
TEST(LegibilityTest, KeyboardFocusShowsARingOfTwoPixels)
{
    WindowHarness h;
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const ControlId focusable[] = {ControlId::knifeDownButton, ControlId::knifeUpButton, ControlId::beltSpeedDisplay,
                                   ControlId::sliceThicknessField, ControlId::printButton};
    for (const ControlId id : focusable) {
        QWidget* control = h.widget(id);
        const QRect place(control->mapTo(h.main.window.get(), QPoint(0, 0)), control->size());
        const auto ringPixels = [&] {
            const QImage image = h.main.window->grab().toImage();
            int count = 0;
            for (int out = 1; out <= 2; ++out) {
                const QPoint samples[] = {{place.center().x(), place.top() - out},
                                          {place.center().x(), place.bottom() + out},
                                          {place.left() - out, place.center().y()},
                                          {place.right() + out, place.center().y()}};
                for (const QPoint& p : samples)
                    count += QColor(image.pixel(p)) == highlight ? 1 : 0;
            }
            return count;
        };
        h.main.window->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(ringPixels(), 0) << control->objectName().toStdString() << " without focus";
        // Nothing of a ring anywhere while no control has the focus.
        EXPECT_FALSE(h.main.window->findChild<QFocusFrame*>()->isVisible());
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(ringPixels(), 8) << control->objectName().toStdString() << " with focus";
    }
}

// An operator with another window in front still gets the tips.
TEST(LegibilityTest, TooltipsShowWhileTheWindowIsInactive)
{
    WindowHarness h;
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    ASSERT_FALSE(h.main.window->isActiveWindow());
    QWidget* button = h.widget(ControlId::printButton);
    QTest::mouseMove(button, button->rect().center());
    QTest::mouseMove(button, button->rect().center() + QPoint(1, 1));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), "Sende die Daten an den Drucker / Send the Datas to the Printer");
    QToolTip::hideText();
}

TEST(LegibilityTest, SpinArrowsAreHalfTheFieldHighAndAtLeast18PixelsWide)
{
    WindowHarness h;
    for (const ControlId id :
         {ControlId::sliceThicknessField, ControlId::bladeCountField, ControlId::productOnBeltField}) {
        auto* spin = controlAs<SpinField>(h.main, id);
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
        option.buttonSymbols = spin->buttonSymbols();
        const int wanted = std::max(18, spin->height() / 2);
        for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown})
            EXPECT_GE(spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin).width(), wanted)
                << spin->objectName().toStdString();
        // The text part ends where the arrows begin.
        const QRect text = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField,
                                                         spin);
        const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
        EXPECT_LT(text.right(), up.left()) << spin->objectName().toStdString();
    }
}

TEST(LegibilityTest, EveryAddressLineFitsItsBox)
{
    WindowHarness h;
    auto* address = controlAs<QLabel>(h.main, ControlId::makerAddressText);
    const QFontMetrics metrics(address->font());
    const QStringList lines = address->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), address->contentsRect().width()) << line.toStdString();
    EXPECT_LE(lines.size() * metrics.lineSpacing(), address->contentsRect().height());
    EXPECT_EQ(lines.last(), "Internet:https://www.veltar.example");
}

} // namespace
