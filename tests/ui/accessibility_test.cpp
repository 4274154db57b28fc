// The window as assistive technology sees it, through Qt's accessibility
// interfaces: what a screen reader announces, what voice control can press,
// and what it must not be able to write.
#include "window_harness.h"

#include "core/recalculate.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleValueInterface>

#include <gtest/gtest.h>

namespace {

// Qt keeps ownership of the interface, so callers must not delete it. EXPECT_NE records a failure
// but does not stop the test: a null is still returned, and an ASSERT_NE in the test body is what
// ends the test early.
QAccessibleInterface* accessibleOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// Serves both as an expected value, for the frame that labels a control, and as the text that
// tells which control of a loop failed.
QString nameOf(QObject* object) { return accessibleOf(object)->text(QAccessible::Name); }

// One control with what it must announce. The name is compared with QString::toStdString, which
// gives UTF-8, so umlauts in the literals must be UTF-8 too.
struct Announced {
    ControlId control;
    QAccessible::Role role;
    const char* name; // UTF-8
};

// GoogleTest finds this through argument-dependent lookup and shows the parameter by its name;
// without it, the struct would be printed as raw bytes.
void PrintTo(const Announced& a, std::ostream* os) { *os << a.name; }

class AccessibleNames : public ::testing::TestWithParam<Announced> {};

// A caption the operator reads names its control; a field without one is
// named by its frame or the panel label it sits on; pictures by their tooltip.
TEST_P(AccessibleNames, NameAndRoleAreWhatASightedOperatorReads)
{
    // Each parameter runs as a test of its own with a new window, so no control is read in a state
    // another case left behind.
    WindowHarness h;
    const Announced& a = GetParam();
    QAccessibleInterface* iface = accessibleOf(h.widget(a.control));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), a.name);
    EXPECT_EQ(iface->role(), a.role);
}

// EditableText is expected for the result displays as well as for the knife field: the role alone
// does not tell whether a field can be written. DisplaysAreReadOnlyText below checks that through
// the state and the missing editing interface.
INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleNames,
    ::testing::Values(
        Announced{ControlId::printButton, QAccessible::Button, "Drucken / Print"},
        Announced{ControlId::websiteLink, QAccessible::Button, "www.veltar.example"},
        Announced{ControlId::documentsLink, QAccessible::Button, "Info-PDFs (RZ10)"},
        Announced{ControlId::beltSpeedDisplay, QAccessible::EditableText, "Bandgeschwindigkeit / Belt-Speed"},
        Announced{ControlId::knifeSpeedField, QAccessible::EditableText, "Messergeschwindigkeit / Knife-Speed"},
        Announced{ControlId::capacityDisplay, QAccessible::EditableText, "~Kapazität / ~Capacity (kg/h)"},
        Announced{ControlId::sliceThicknessField, QAccessible::SpinBox, "Schnittstärke / Slice-Thickness (mm)"},
        Announced{ControlId::sliceTenthsSlider, QAccessible::Slider, "Schnittstärke / Slice-Thickness 1/10 mm"},
        Announced{ControlId::productTenthsSlider, QAccessible::Slider, "Prod. auf Band / Prod. on Belt 1/10 kg/m"},
        Announced{ControlId::panelImage, QAccessible::Graphic, "Bedienfeld der RZ10 / RZ10 Control Panel"},
        Announced{ControlId::bladeCountField, QAccessible::SpinBox, "Klingenanzahl / Quantity of Blades"},
        Announced{ControlId::knifeDownButton, QAccessible::Button,
                  "Reduziere Messergeschwindigkeit / Reduce Knife-Speed"},
        Announced{ControlId::machineImage, QAccessible::Graphic,
                  "Bild der RZ10 Bandschneidemaschine / Picture of the RZ10 Belt Cutting Machine"},
        Announced{ControlId::qrImage, QAccessible::Graphic,
                  "QR-Code mit Link auf die VELTAR-Webseite / QR-Code with Link to the VELTAR-Website"}));

TEST(AccessibilityTest, WindowIsAWindowNamedByItsTitle)
{
    WindowHarness h;
    QAccessibleInterface* window = accessibleOf(h.main.window.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Tranchex RZ10 (i=28) V1.1b");
}

TEST(AccessibilityTest, TooltipAndRangeDescribeAField)
{
    WindowHarness h;
    // The description of a field with a range holds the tooltip and the range together, so each
    // part is looked for with contains. The print button has no range, and its description must
    // equal the tooltip exactly.
    const QString description = accessibleOf(h.widget(ControlId::sliceThicknessField))->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QString::fromUtf8("Gewünschte Schnittstärke [##.#] / Favoured Slice-Thickness")))
        << description.toStdString();
    EXPECT_TRUE(description.contains("(1-148)")) << description.toStdString();
    EXPECT_EQ(accessibleOf(h.widget(ControlId::printButton))->text(QAccessible::Description),
              "Sende die Daten an den Drucker / Send the Datas to the Printer");
}

TEST(AccessibilityTest, FieldsAndSlidersAreLabelledByTheirFrame)
{
    WindowHarness h;
    // Two controls may share a frame, as the slice thickness field and its tenths slider do; both
    // must then point to the same label.
    const struct {
        ControlId control;
        ControlId frame;
    } cases[] = {
        {ControlId::sliceThicknessField, ControlId::sliceThicknessFrame},
        {ControlId::sliceTenthsSlider, ControlId::sliceThicknessFrame},
        {ControlId::bladeCountField, ControlId::bladeCountFrame},
        {ControlId::productOnBeltField, ControlId::productOnBeltFrame},
        {ControlId::productTenthsSlider, ControlId::productOnBeltFrame},
        {ControlId::capacityDisplay, ControlId::capacityFrame},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* iface = accessibleOf(h.widget(c.control));
        ASSERT_NE(iface, nullptr);
        QStringList labels;
        // Each relation pairs an interface with the kind of relation; first is the object that
        // does the labelling. All labels are collected, so that a second one beside the frame
        // fails the comparison just as a missing one does.
        for (const auto& relation : iface->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        EXPECT_EQ(labels, QStringList{nameOf(h.widget(c.frame))}) << nameOf(h.widget(c.control)).toStdString();
    }
}

// The spin fields are stepped, never typed into: assistive technology is
// told so.
TEST(AccessibilityTest, SpinFieldsReportReadOnly)
{
    WindowHarness h;
    for (const ControlId id :
         {ControlId::sliceThicknessField, ControlId::bladeCountField, ControlId::productOnBeltField}) {
        QAccessibleInterface* iface = accessibleOf(h.widget(id));
        ASSERT_NE(iface, nullptr);
        // readOnly and editable are separate flags in the state, and setting one does not clear
        // the other, so both are checked.
        EXPECT_TRUE(iface->state().readOnly) << nameOf(h.widget(id)).toStdString();
        EXPECT_FALSE(iface->state().editable) << nameOf(h.widget(id)).toStdString();
    }
}

// The result displays can be read but offer nothing to write, so assistive
// technology hears at once that a write fails.
TEST(AccessibilityTest, DisplaysAreReadOnlyText)
{
    WindowHarness h;
    for (const ControlId id : {ControlId::beltSpeedDisplay, ControlId::capacityDisplay}) {
        QAccessibleInterface* iface = accessibleOf(h.widget(id));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->editableTextInterface(), nullptr) << nameOf(h.widget(id)).toStdString();
        EXPECT_TRUE(iface->state().readOnly);
        // Reading must still work without the editing interface: the text interface and the Value
        // text both have to give what the display shows.
        ASSERT_NE(iface->textInterface(), nullptr);
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), h.text(id));
        EXPECT_EQ(iface->text(QAccessible::Value), h.text(id));
    }
}

// Qt's accessible line edit writes even into a read-only field; the window
// keeps what the calculator holds.
TEST(AccessibilityTest, ReadOnlyFieldsRefuseWrittenText)
{
    WindowHarness h;
    const ControlId readOnly[] = {ControlId::beltSpeedDisplay, ControlId::capacityDisplay,
                                  ControlId::sliceThicknessField, ControlId::bladeCountField,
                                  ControlId::productOnBeltField};
    for (const ControlId id : readOnly) {
        const QString before = h.text(id);
        QAccessibleInterface* iface = accessibleOf(h.widget(id));
        ASSERT_NE(iface, nullptr);
        // Three ways of writing are tried in turn: replacing the text, setting the Value text and
        // setting a number. The interfaces are optional, so a control that lacks one skips that
        // way; the displays, for instance, offer no editable text.
        if (QAccessibleEditableTextInterface* editable = iface->editableTextInterface())
            editable->replaceText(0, static_cast<int>(before.size()), "9999");
        iface->setText(QAccessible::Value, "9999");
        if (QAccessibleValueInterface* value = iface->valueInterface())
            value->setCurrentValue(9999);
        // Lets the window handle whatever the writes set off before the text is compared, so that
        // a late change is caught as well.
        h.run();
        EXPECT_EQ(h.text(id), before) << nameOf(h.widget(id)).toStdString();
    }
    // The state as the program started: its inputs and their results.
    CalculatorState fresh;
    initCalculatorState(fresh);
    recalculate(fresh);
    // An unchanged text on screen is not enough: the calculator could have taken over 9999 behind
    // it. The inputs and the computed capacity are therefore compared with a state that never saw
    // a write.
    EXPECT_EQ(h.state.sliceThickness, fresh.sliceThickness);
    EXPECT_EQ(h.state.bladeCount, fresh.bladeCount);
    EXPECT_EQ(h.state.productOnBelt, fresh.productOnBelt);
    EXPECT_EQ(h.state.capacityText, fresh.capacityText);
}

// Text written into the knife field counts as typed: a change event, taken
// over and computed as for keystrokes.
TEST(AccessibilityTest, TextWrittenIntoTheKnifeFieldIsTakenOver)
{
    WindowHarness h;
    QAccessibleInterface* iface = accessibleOf(h.widget(ControlId::knifeSpeedField));
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
    // The range covers the whole old text, so the field then holds just 80; a shorter range would
    // leave old digits beside it.
    iface->editableTextInterface()->replaceText(0, static_cast<int>(h.text(ControlId::knifeSpeedField).size()), "80");
    h.run();

    ASSERT_FALSE(h.dispatched.empty());
    EXPECT_EQ(h.dispatched.front(), (ControlEvent{ControlId::knifeSpeedField, EventType::change}));
    EXPECT_EQ(h.state.knifeSpeed, 80);
    // The copy already holds the knife speed of 80. Computing it once more must change nothing; if
    // the window had taken over the input without recalculating, its belt speed and capacity would
    // differ from the copy's.
    CalculatorState expected = h.state;
    recalculate(expected);
    EXPECT_EQ(h.state.beltSpeedText, expected.beltSpeedText);
    EXPECT_EQ(h.text(ControlId::capacityDisplay).toStdString(), expected.capacityText);
}

TEST(AccessibilityTest, SpinFieldsOfferTheirValueRangeAndStepActions)
{
    WindowHarness h;
    // The values are those the fields show at start-up. All cases share one window, which works
    // because each case steps only its own field.
    const struct {
        ControlId field;
        double value;
        int minimum;
        int maximum;
    } cases[] = {
        {ControlId::sliceThicknessField, 5.0, 1, 148},
        {ControlId::bladeCountField, 2.0, 1, 10},
        {ControlId::productOnBeltField, 4.0, 1, 20},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* iface = accessibleOf(h.widget(c.field));
        ASSERT_NE(iface, nullptr);
        QAccessibleValueInterface* value = iface->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toDouble(), c.value);
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum);
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);

        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Drops the events of the case before, so that the list compared below holds just the
        // three steps of this field.
        h.dispatched.clear();
        // Run after each: the loop would take an equal event still waiting as one.
        for (const QString& action :
             {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction(),
              QAccessibleActionInterface::decreaseAction()}) {
            actions->doAction(action);
            h.run();
        }
        EXPECT_EQ(h.dispatched, (std::vector<ControlEvent>{{c.field, EventType::up},
                                                           {c.field, EventType::down},
                                                           {c.field, EventType::down}}));
        // One step up and two down end one below the start: 5, 6, 5, 4 for the slice thickness.
        // The blade count goes 2, 3, 2, 1 and so ends exactly on its minimum; a further step down
        // would leave the range.
        EXPECT_EQ(value->currentValue().toDouble(), c.value - 1);
    }
}

} // namespace
