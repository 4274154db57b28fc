// What the operator sees of the controls on any desktop: contrast of the
// fixed digit colours under a dark palette, the keyboard focus, the maker's
// address within its box. Measured from grabs of the real widgets.
#include "shown_pixels.h"
#include "window_harness.h"

#include "core/recalculate.h"
#include "ui/spin_field.h"

#include <QApplication>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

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

// Red reaches about 3.5 on the grey face and 4.0 on white, so its rows ask for 3.0. The blue
// reaches about 8.5 on white and is held to the stricter 4.5.
const Digits fixedColourDigits[] = {
    {ControlId::beltSpeedDisplay, red, 3.0, face},      {ControlId::knifeSpeedField, red, 3.0, white},
    {ControlId::sliceThicknessField, blue, 4.5, white}, {ControlId::bladeCountField, blue, 4.5, white},
    {ControlId::productOnBeltField, blue, 4.5, white},
};

// The looks an operator's desktop can give the window: Fusion's light
// default, qt6ct's darker scheme, a dark palette from an application style
// sheet (as `-stylesheet` gives one), and whatever the desktop that runs the
// test gives (its platform theme's palette and style: offscreen, the light
// default; on a display, qt6ct's scheme where the test sets one up).
struct Theme {
    const char* name;
    enum { light, darker, desktop } palette;
    const char* styleSheet;
};

const Theme themes[] = {
    {"light", Theme::light, ""},
    {"darker", Theme::darker, ""},
    {"darkStyleSheet", Theme::light, "QWidget { background-color: #2b2b2b; color: #e0e0e0; }"},
    {"desktop", Theme::desktop, ""},
};

QPalette paletteOf(const Theme& theme)
{
    switch (theme.palette) {
    case Theme::light:
        return QApplication::style()->standardPalette();
    case Theme::darker:
        return darkerPalette();
    case Theme::desktop:
        break;
    }
    return QApplication::palette();
}

class ThemeScope {
public:
    explicit ThemeScope(const Theme& theme) : palette_(paletteOf(theme))
    {
        qApp->setStyleSheet(QString::fromLatin1(theme.styleSheet));
    }
    ~ThemeScope() { qApp->setStyleSheet(QString()); }

private:
    PaletteScope palette_;
};

// QSlider fills its style option in a protected method, so the values are copied here from the
// public getters. The style works out the places of groove and handle from them.
QStyleOptionSlider sliderOption(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_All;
    return option;
}

class ThemedLegibilityTest : public ::testing::TestWithParam<Theme> {};

TEST_P(ThemedLegibilityTest, FixedDigitColoursStandOnTheirLightBackground)
{
    // Made before the window, so the widgets are built under the theme, and destroyed after it.
    ThemeScope theme(GetParam());
    WindowHarness h;
    for (const Digits& d : fixedColourDigits) {
        const Seen seen = look(h.widget(d.control), d.text);
        const std::string name = h.widget(d.control)->objectName().toStdString();
        // Without this check a display with no digits in the expected colour could still pass on
        // its background alone.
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
    // These inputs leave no belt speed to choose. The assertion below confirms it, so the marker
    // and not a figure is what gets measured.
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

TEST(LegibilityTest, LightPaletteShowsTheFieldsAsBeforeAndTheDisplaysOnTheFace)
{
    WindowHarness h;
    for (const Digits& d : fixedColourDigits)
        EXPECT_EQ(look(h.widget(d.control), d.text).background, d.lightBackground)
            << h.widget(d.control)->objectName().toStdString();
    // The capacity display without a fixed colour of its own stands on the light face too.
    EXPECT_EQ(look(h.widget(ControlId::capacityDisplay), Qt::black).background, face);
}

// Two pixels just outside the control on each side, over the picture of a
// knife button as over a display's bezel: the highlight, or tones of it that
// stand out there.
TEST(LegibilityTest, KeyboardFocusShowsARingOfTwoPixels)
{
    WindowHarness h;
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const ControlId focusable[] = {ControlId::knifeDownButton, ControlId::knifeUpButton, ControlId::beltSpeedDisplay,
                                   ControlId::sliceThicknessField, ControlId::printButton};
    for (const ControlId id : focusable) {
        QWidget* control = h.widget(id);
        const std::string name = control->objectName().toStdString();
        const QRect place(control->mapTo(h.main.window.get(), QPoint(0, 0)), control->size());
        const auto ring = [&] {
            const QImage image = h.main.window->grab().toImage();
            std::vector<QColor> seen;
            for (int out = 1; out <= 2; ++out) {
                const QPoint samples[] = {{place.center().x(), place.top() - out},
                                          {place.center().x(), place.bottom() + out},
                                          {place.left() - out, place.center().y()},
                                          {place.right() + out, place.center().y()}};
                for (const QPoint& p : samples)
                    seen.emplace_back(image.pixel(p));
            }
            return seen;
        };
        h.main.window->setFocus();
        QApplication::processEvents();
        const std::vector<QColor> without = ring();
        // Nothing of a ring anywhere while no control has the focus.
        EXPECT_FALSE(h.main.window->findChild<QFocusFrame*>()->isVisible());
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const std::vector<QColor> with = ring();
        // Both pixels tones of the highlight, rounded to whole colour steps
        // (the inner one may be a tone of its own against the control).
        for (std::size_t i = 0; i < with.size(); ++i) {
            EXPECT_NEAR(with[i].hue(), highlight.hue(), 2)
                << name << ", sample " << i << ": " << with[i].name().toStdString();
            EXPECT_NE(without[i], with[i]) << name << " without focus, sample " << i;
        }
    }
}

// The groove's edge runs along it, the handle's round it, and every tick
// mark but the one under the handle shows below the groove.
TEST_P(ThemedLegibilityTest, SliderTicksGrooveAndHandleStandOut)
{
    ThemeScope theme(GetParam());
    WindowHarness h;
    for (const ControlId id : {ControlId::sliceTenthsSlider, ControlId::productTenthsSlider}) {
        auto* slider = h.widget<QSlider>(id);
        const QImage image = shownPixels(slider);
        const QStyleOptionSlider option = sliderOption(slider);
        const auto part = [&](QStyle::SubControl sub) {
            return slider->style()->subControlRect(QStyle::CC_Slider, &option, sub, slider) & image.rect();
        };
        const QRect groove = part(QStyle::SC_SliderGroove);
        const QRect handle = part(QStyle::SC_SliderHandle);
        const QColor around = dominant(image, image.rect());
        const std::string name = slider->objectName().toStdString() + " on " + around.name().toStdString();

        const Standing grooveEdge = standingOut(image, groove, around, handle);
        EXPECT_GE(grooveEdge.pixels, groove.width() - handle.width()) << name << ": groove " << grooveEdge.best;
        const Standing handleEdge = standingOut(image, handle, around);
        EXPECT_GE(handleEdge.pixels, handle.height()) << name << ": handle " << handleEdge.best;

        const QRect ticks(0, groove.bottom() + 1, image.width(), image.height() - groove.bottom() - 1);
        int tickColumns = 0;
        double best = 1.0;
        for (int x = 0; x < image.width(); ++x) {
            if (x >= handle.left() && x <= handle.right())
                continue;
            const Standing column = standingOut(image, QRect(x, ticks.top(), 1, ticks.height()), around);
            best = std::max(best, column.best);
            tickColumns += column.pixels > 0 ? 1 : 0;
        }
        EXPECT_GE(tickColumns, slider->maximum()) << name << ": ticks " << best;
    }
}

// A spin field's arrows stand out on their buttons.
TEST_P(ThemedLegibilityTest, SpinArrowsStandOut)
{
    ThemeScope theme(GetParam());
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
        const QImage image = shownPixels(spin, arrow);
        const QColor button = dominant(image, image.rect());
        const Standing drawn = standingOut(image, image.rect(), button);
        EXPECT_GE(drawn.best, 3.0) << spin->objectName().toStdString() << ": the arrow at " << drawn.best << " on "
                                   << button.name().toStdString();
    }
}

// The ring's two pixels against the two beyond them, on each side, round a
// field and a button in the window's frames and the knife buttons on the
// panel picture (a dark strip of it lies just above the knife-up button).
TEST_P(ThemedLegibilityTest, FocusRingStandsOutFromWhatSurroundsIt)
{
    ThemeScope theme(GetParam());
    WindowHarness h;
    for (const ControlId id : {ControlId::sliceThicknessField, ControlId::printButton, ControlId::knifeUpButton,
                               ControlId::knifeDownButton}) {
        QWidget* control = h.widget(id);
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage image = shownPixels(h.main.window.get());
        const QRect place(control->mapTo(h.main.window.get(), QPoint(0, 0)), control->size());
        const QPoint middle = place.center();
        // Two pixels deep, twenty along, starting `from` pixels out.
        const struct {
            const char* name;
            std::function<QRect(int)> band;
        } sides[] = {
            {"top", [&](int from) { return QRect(middle.x() - 10, place.top() - from - 1, 20, 2); }},
            {"bottom", [&](int from) { return QRect(middle.x() - 10, place.bottom() + from, 20, 2); }},
            {"left", [&](int from) { return QRect(place.left() - from - 1, middle.y() - 10, 2, 20); }},
            {"right", [&](int from) { return QRect(place.right() + from, middle.y() - 10, 2, 20); }},
        };
        // The ring's outer line against what lies beyond it, its inner line
        // against the control it rings: one pixel `out` from the control.
        for (const auto& side : sides) {
            const auto line = [&](int out) {
                const QRect band = side.band(out);
                return band.width() > band.height()
                           ? QRect(band.x(), band.y() + (band.y() < place.top() ? 1 : 0), band.width(), 1)
                           : QRect(band.x() + (band.x() < place.left() ? 1 : 0), band.y(), 1, band.height());
            };
            const QColor outer = dominant(image, line(2));
            const QColor inner = dominant(image, line(1));
            const QColor beyond = dominant(image, side.band(3));
            const QColor within = dominant(image, side.band(-1));
            const std::string name = control->objectName().toStdString() + ", " + side.name;
            EXPECT_GE(contrast(outer, beyond), 3.0) << name << ": ring " << outer.name().toStdString() << " on "
                                                    << beyond.name().toStdString() << ", " << contrast(outer, beyond);
            EXPECT_GE(contrast(inner, within), 3.0) << name << ": ring " << inner.name().toStdString() << " round "
                                                    << within.name().toStdString() << ", " << contrast(inner, within);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemedLegibilityTest, ::testing::ValuesIn(themes),
                         [](const ::testing::TestParamInfo<Theme>& row) { return row.param.name; });

// An operator with another window in front still gets the tips.
TEST(LegibilityTest, TooltipsShowWhileTheWindowIsInactive)
{
    WindowHarness h;
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    // Qt by default shows tooltips only in an active window, so the test proves something only
    // once this one is inactive.
    ASSERT_FALSE(h.main.window->isActiveWindow());
    QWidget* button = h.widget(ControlId::printButton);
    QTest::mouseMove(button, button->rect().center());
    // The second position differs by a pixel, so the pointer moves within the button after
    // entering it. The tip appears after a delay, hence the wait of up to three seconds.
    QTest::mouseMove(button, button->rect().center() + QPoint(1, 1));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), "Sende die Daten an den Drucker / Send the Datas to the Printer");
    // Keeps the tip from staying on screen into the next test.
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
        // The lower limit applies to low fields: one 30 pixels high needs 18, not 15, while one 44
        // high needs 22.
        const int wanted = std::max(18, spin->height() / 2);
        for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown})
            EXPECT_GE(spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin).width(), wanted)
                << spin->objectName().toStdString();
        // The text part ends where the arrows begin.
        const QRect text = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField,
                                                         spin);
        const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
        // The right edge is the last pixel of the text part, so it has to be strictly left of the
        // arrows; the two may touch but not overlap.
        EXPECT_LT(text.right(), up.left()) << spin->objectName().toStdString();
    }
}

TEST(LegibilityTest, EveryAddressLineFitsItsBox)
{
    WindowHarness h;
    auto* address = controlAs<QLabel>(h.main, ControlId::makerAddressText);
    const QFontMetrics metrics(address->font());
    const QStringList lines = address->text().split(QLatin1Char('\n'));
    // Fixes the number of lines first, so that a lost or joined line cannot make the size checks
    // easier to pass.
    ASSERT_EQ(lines.size(), 8);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), address->contentsRect().width()) << line.toStdString();
    // Each line fits the width unwrapped, so the height needed is the number of lines times their
    // spacing.
    EXPECT_LE(lines.size() * metrics.lineSpacing(), address->contentsRect().height());
    EXPECT_EQ(lines.last(), "Internet:https://www.veltar.example");
}

} // namespace
