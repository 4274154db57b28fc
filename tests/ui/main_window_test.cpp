/*
 * Builds the real window through a WindowHarness in each test and checks how it stands before the
 * operator has changed an input: frame, places, tab order, texts, fonts and pictures. No test here
 * calls run(), so the values read come from building the window and not from a dispatched event.
 * Names, places and tooltips are compared with the rows of controlTable, other values with
 * literals. The application's font and the death test style belong to the whole process, so the
 * tests that change them put them back for those that follow.
 */
#include "window_harness.h"

#include "platform/presentation.h"
#include "ui/controls.h"
#include "ui/image_view.h"
#include "ui/spin_field.h"

#include <QApplication>
#include <QTest>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

TEST(MainWindowTest, TitleSizeAndFrame)
{
    WindowHarness h;
    QWidget* window = h.main.window.get();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tranchex RZ10 (i=28) V1.1b"));
    const QSize inner(windowWidth, windowHeight);
    // The window is compared with the constants below, which would hold after any change to them;
    // this literal pins the constants themselves.
    EXPECT_EQ(inner, QSize(1205, 565));
    EXPECT_EQ(window->size(), inner);
    // Equal minimum and maximum sizes are what keep the window from being resized, whatever border
    // the desktop draws.
    EXPECT_EQ(window->minimumSize(), inner);
    EXPECT_EQ(window->maximumSize(), inner);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint)); // no sizing border on Windows
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(window->isMaximized());
}

// The window's font stands in for the application's only while the controls
// are made: dialogs opened later still get the desktop's font, and every
// control keeps the font it was given.
TEST(MainWindowTest, BuildingTheWindowLeavesTheApplicationsFont)
{
    QFont desktop(QStringLiteral("Liberation Serif"));
    desktop.setPixelSize(17);
    const QFont before = QApplication::font();
    QApplication::setFont(desktop);
    {
        // The inner block destroys the window before the saved font returns, so that restoring it
        // reaches no live control.
        WindowHarness h;
        EXPECT_EQ(QApplication::font(), desktop);
        // Asking with a widget also finds a font registered for its class, which the plain call
        // above would miss.
        EXPECT_EQ(QApplication::font(h.widget(ControlId::beltSpeedDisplay)).family(), desktop.family());
        const QFont display = h.widget(ControlId::beltSpeedDisplay)->font();
        EXPECT_EQ(display.family(), QStringLiteral("Arial"));
        EXPECT_GT(display.pixelSize(), 50);
        EXPECT_EQ(h.widget(ControlId::calculationFrame)->font(), h.main.window->font());
    }
    QApplication::setFont(before);
}

TEST(MainWindowTest, EveryControlAtItsPlaceInCreationOrder)
{
    WindowHarness h;
    QWidget* window = h.main.window.get();
    const auto table = controlTable(h.state);
    // Both counts are asserted, not just expected, because the loop below indexes the two lists
    // with the same number.
    ASSERT_EQ(static_cast<int>(table.size()), controlCount);
    // Qt chains widgets in the order they were made, nested ones included.
    std::vector<QWidget*> made;
    // The focus chain is a ring, so the walk ends when it meets the window again. It also passes
    // helper widgets such as a spin field's text part; only those listed in controls are kept.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (std::find(h.main.controls.begin(), h.main.controls.end(), w) != h.main.controls.end())
            made.push_back(w);
    }
    ASSERT_EQ(static_cast<int>(made.size()), controlCount);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlDescriptor& row = table[i];
        QWidget* w = made[i];
        EXPECT_EQ(w->objectName().toStdString(), row.name) << "creation order at " << i;
        // A control inside a frame has a position relative to that frame, while the table's are
        // relative to the window, hence mapTo.
        EXPECT_EQ(QRect(w->mapTo(window, QPoint(0, 0)), w->size()), QRect(row.x, row.y, row.width, row.height))
            << row.name;
        EXPECT_EQ(w, control(h.main, row.id)) << row.name;
        auto* spin = qobject_cast<SpinField*>(w);
        // A spin field carries its tooltip on its text part, so that is the widget to ask.
        EXPECT_EQ((spin != nullptr ? spin->textPart() : w)->toolTip(), QString::fromStdString(row.tooltip)) << row.name;
        EXPECT_TRUE(window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
            << row.name << " lies outside the window";
    }
}

// Names the control that a focused widget belongs to. With no focus at all it gives an empty name,
// which then shows up as a gap in the compared list.
QString controlNameOf(QWidget* widget)
{
    // A spin field's focus lies on its text part.
    if (widget != nullptr && qobject_cast<SpinField*>(widget->parentWidget()))
        widget = widget->parentWidget();
    return widget != nullptr ? widget->objectName() : QString();
}

TEST(MainWindowTest, TabOrderFollowsCreationOrder)
{
    WindowHarness h;
    h.widget(ControlId::beltSpeedDisplay)->setFocus();
    QStringList visited{controlNameOf(QApplication::focusWidget())};
    // The start and 16 Tabs give 17 names, as many as the list below, whose last entry is the
    // first again to show that the order wraps.
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << controlNameOf(QApplication::focusWidget());
    }
    const QStringList expected = {
        "beltSpeedDisplay",  "knifeSpeedField",  "knifeDownButton",    "knifeUpButton",       "sliceThicknessField",
        "sliceTenthsSlider", "bladeCountField",  "productOnBeltField", "productTenthsSlider", "capacityDisplay",
        "websiteLink",       "emailLink",        "documentsLink",      "printButton",         "saveButton",
        "loadButton",        "beltSpeedDisplay",
    };
    QStringList reachable;
    for (const QString& name : expected) {
        if (h.main.window->findChild<QWidget*>(name)->isEnabled())
            reachable << name;
    }
    // Tab skips disabled controls, so the ring shrinks with them and the walk runs on past its
    // start. With only documentsLink disabled, reachable has 16 names and visited 17, the last
    // being knifeSpeedField for the second time; cutting visited to the shorter length drops it.
    EXPECT_EQ(visited.mid(0, reachable.size()).join(", ").toStdString(), reachable.join(", ").toStdString());
}

TEST(MainWindowTest, InitialTextsAndComposedTexts)
{
    WindowHarness h;
    EXPECT_EQ(h.text(ControlId::beltSpeedDisplay), spaces(7) + "34");
    EXPECT_EQ(h.text(ControlId::knifeSpeedField), spaces(7) + "75");
    EXPECT_EQ(h.text(ControlId::sliceThicknessField), "5");
    EXPECT_EQ(h.text(ControlId::bladeCountField), "2");
    EXPECT_EQ(h.text(ControlId::productOnBeltField), "4");
    // The program shows the start-up inputs' results before the first event.
    EXPECT_EQ(h.text(ControlId::capacityDisplay), spaces(5) + "1418");
    // At zero the sliders add no decimal, which fits the plain 5 and 4 above; at 3 the first field
    // would read 5.3.
    EXPECT_EQ(h.widget<QSlider>(ControlId::sliceTenthsSlider)->value(), 0);
    EXPECT_EQ(h.widget<QSlider>(ControlId::productTenthsSlider)->value(), 0);

    const struct {
        ControlId id;
        QString text;
    } labels[] = {
        {ControlId::sliceRangeText, "(1-148)"},
        {ControlId::bladeRangeText, "(1-10)"},
        {ControlId::productRangeText, "(1-20)"},
        {ControlId::sliceTenthsLabel, "(.1-.9)"},
        {ControlId::productTenthsLabel, "(.1-.9)"},
        {ControlId::makerAddressText, "VELTAR Maschinenbau GmbH\nSchneidweg 12\n12345 Musterstadt\n- Germany -\n"
                                      "Tel. +49 1234 56789-0\nFax +49 1234 56789-99\nEmail: info@veltar.example\n"
                                      "Internet:https://www.veltar.example"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(h.widget<QLabel>(l.id)->text(), l.text) << l.text.toStdString();

    EXPECT_EQ(h.widget<QGroupBox>(ControlId::sliceThicknessFrame)->title(),
              QString::fromUtf8("Schnittstärke / Slice-Thickness (mm)"));
    EXPECT_EQ(h.widget<QGroupBox>(ControlId::capacityFrame)->title(),
              QString::fromUtf8("~Kapazität / ~Capacity (kg/h)"));
    EXPECT_EQ(h.widget<QPushButton>(ControlId::websiteLink)->text(), "www.veltar.example");
    EXPECT_EQ(h.widget<QPushButton>(ControlId::documentsLink)->text(), "Info-PDFs (RZ10)");
    EXPECT_EQ(h.widget(ControlId::beltSpeedDisplay)->toolTip(),
              "Bandgeschwindigkeit in % [###], Bereich: 15 - 100 / Belt-Speed in % [###], Range: 15 - 100");
    EXPECT_EQ(h.widget(ControlId::knifeUpButton)->toolTip(),
              QString::fromUtf8("Erhöhe Messergeschwindigkeit / Increase Knife-Speed"));
    EXPECT_EQ(h.widget(ControlId::machineImage)->toolTip(),
              "Bild der RZ10 Bandschneidemaschine / Picture of the RZ10 Belt Cutting Machine");
    // The field itself holds just a number, so a screen reader needs this name to say what the
    // number means.
    EXPECT_EQ(h.widget(ControlId::knifeSpeedField)->accessibleName(), "Messergeschwindigkeit / Knife-Speed");
    EXPECT_EQ(h.widget(ControlId::capacityDisplay)->accessibleName(),
              QString::fromUtf8("~Kapazität / ~Capacity (kg/h)"));
}

TEST(MainWindowTest, FontsAndColours)
{
    WindowHarness h;
    const int display = fontPixelHeight(44, 96.0);
    // The expected heights are points x dpi / 72, rounded to the nearest pixel: 44 x 96 / 72 =
    // 58.67 gives 59, and 10 x 96 / 72 = 13.33 gives 13. At 120 dpi, 44 points give 73.33, so 73.
    EXPECT_EQ(display, 59);
    EXPECT_EQ(fontPixelHeight(15, 96.0), 20);
    EXPECT_EQ(fontPixelHeight(10, 96.0), 13);
    EXPECT_EQ(fontPixelHeight(100, 96.0), 133);
    EXPECT_EQ(fontPixelHeight(50, 96.0), 67);
    EXPECT_EQ(fontPixelHeight(44, 120.0), 73);

    const QFont knife = h.widget(ControlId::knifeSpeedField)->font();
    EXPECT_EQ(knife.family(), "Arial");
    EXPECT_FALSE(knife.bold());
    const QFont save = h.widget(ControlId::saveButton)->font();
    EXPECT_TRUE(save.bold());
    const int field = h.widget(ControlId::bladeCountField)->font().pixelSize();
    // Just the ranking is checked from here on: knife field largest, then the spin field, then the
    // button.
    EXPECT_LT(field, knife.pixelSize());
    EXPECT_LT(save.pixelSize(), field);

    EXPECT_EQ(h.widget(ControlId::beltSpeedDisplay)->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(h.widget(ControlId::knifeSpeedField)->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(h.widget(ControlId::sliceThicknessField)->palette().color(QPalette::Text), QColor(0, 12, 252));
    EXPECT_EQ(h.widget(ControlId::productOnBeltField)->palette().color(QPalette::Text), QColor(0, 12, 252));
}

TEST(MainWindowTest, PicturesAndImageViews)
{
    WindowHarness h;
    EXPECT_FALSE(h.widget(ControlId::panelImage)->isEnabled());
    EXPECT_TRUE(h.widget(ControlId::machineImage)->isEnabled());

    // A picture that cannot be decoded leaves its view at 100 x 100.
    WindowHarness empty{Pictures{}};
    EXPECT_EQ(empty.widget(ControlId::panelImage)->size(), QSize(100, 100));
    EXPECT_EQ(empty.widget(ControlId::qrImage)->size(), QSize(100, 100));

    const auto filled = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(Qt::gray);
        return image;
    };
    QImage qr(140, 140, QImage::Format_Indexed8);
    qr.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // In an indexed picture fill takes a colour table index, so 1 means white here and the table
    // has to be set first.
    qr.fill(1);
    // The five pictures go in by member order: panel, knife down, knife up, machine, QR. The 2x
    // members stay null.
    const Pictures synthetic{filled(1181, 273), filled(90, 80), filled(84, 79), filled(358, 253), qr};
    WindowHarness sized{synthetic};
    // The panel's view adds 2 pixels on each side: 1181 + 4 = 1185 and 273 + 4 = 277. From (10,
    // 10) that puts the picture at (12, 12), as checked below. The machine and QR views are
    // exactly as large as their pictures.
    EXPECT_EQ(sized.widget(ControlId::panelImage)->geometry(), QRect(10, 10, 1185, 277));
    EXPECT_EQ(sized.widget(ControlId::machineImage)->size(), QSize(358, 253));
    EXPECT_EQ(sized.widget(ControlId::qrImage)->size(), QSize(140, 140));
    // The picture's top-left pixel lies at window position (12, 12).
    auto* panel = sized.widget<ImageView>(ControlId::panelImage);
    EXPECT_EQ(panel->mapTo(sized.main.window.get(), panel->contentsRect().topLeft()), QPoint(12, 12));
}

TEST(MainWindowTest, DocumentsLinkFollowsTheInformationFolder)
{
    WorkingFolder work;
    {
        // Each window has its own block, so the second one is built afresh after the folder has
        // been made.
        WindowHarness missing;
        EXPECT_FALSE(missing.widget(ControlId::documentsLink)->isEnabled());
        EXPECT_TRUE(missing.widget(ControlId::websiteLink)->isEnabled());
        EXPECT_TRUE(missing.widget(ControlId::emailLink)->isEnabled());
        EXPECT_EQ(missing.widget<QPushButton>(ControlId::documentsLink)->text(), "Info-PDFs (RZ10)");
    }
    ASSERT_TRUE(QDir(work.path()).mkdir("RZ10-TX-Info-PDFs"));
    {
        WindowHarness empty;
        // The folder holds no file yet: its existence alone enables the link.
        EXPECT_TRUE(empty.widget(ControlId::documentsLink)->isEnabled());
    }
}

// The death test runs in a fresh copy of the test program: a forked copy of
// a process with Qt's threads is not safe.
class MainWindowDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void TearDown() override { GTEST_FLAG_SET(death_test_style, previousStyle_); }

private:
    // Read while the fixture is constructed, which comes before SetUp, so it holds the style from
    // before the change.
    std::string previousStyle_ = GTEST_FLAG_GET(death_test_style);
};

TEST_F(MainWindowDeathTest, AControlAskedForAsAnotherWidgetClassStopsTheProgram)
{
    WindowHarness h;
    // In the threadsafe style each EXPECT_DEATH starts the program anew and runs this test up to
    // that statement, so every child builds its own window first. The text is a pattern searched
    // for in the child's error output, so the program must not merely stop but name the control,
    // the class it was built as and the class asked for.
    EXPECT_DEATH(sliderPosition(h.main, ControlId::knifeSpeedField),
                 "knifeSpeedField was built as QLineEdit, asked for as QSlider");
    EXPECT_DEATH(setSliderPosition(h.main, ControlId::capacityDisplay, 3),
                 "capacityDisplay was built as QLineEdit, asked for as QSlider");
    EXPECT_DEATH(fieldText(h.main, ControlId::sliceTenthsSlider),
                 "sliceTenthsSlider was built as QSlider, asked for as QLineEdit");
    EXPECT_DEATH(controlAs<QPushButton>(h.main, ControlId::machineImage),
                 "machineImage was built as ImageView, asked for as QPushButton");
    // The right class passes.
    EXPECT_EQ(controlAs<QSlider>(h.main, ControlId::sliceTenthsSlider)->objectName(), "sliceTenthsSlider");
}

} // namespace
