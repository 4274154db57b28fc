// The table's per-control columns (picture, border, alignment, entry, clicks,
// enabled), read back from the widgets the window was built with. Each check
// lists every control it holds for, so a control that gains or loses the
// property is caught as well as one that shows it wrongly.
#include "window_harness.h"

#include "ui/image_view.h"
#include "ui/spin_field.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What describe says of each control, in table order; empty says nothing.
std::string listControls(const WindowHarness& h, const std::function<QString(QWidget*)>& describe)
{
    // Walks the ids from 0 to controlCount - 1 by casting, so the ids must run without a gap and
    // each must have a widget. The result follows id order, which the expected strings in these
    // tests rely on.
    QStringList found;
    for (int i = 0; i < controlCount; ++i) {
        const QString description = describe(control(h.main, static_cast<ControlId>(i)));
        if (!description.isEmpty())
            found << description;
    }
    return found.join(", ").toStdString();
}

// Turns a yes-or-no property into the names of the controls that have it. A control without an
// object name would be left out, because listControls skips empty text.
std::string controlsWhere(const WindowHarness& h, const std::function<bool(QWidget*)>& holds)
{
    return listControls(h, [&](QWidget* w) { return holds(w) ? w->objectName() : QString(); });
}

// A spin field keeps its line edit inside itself, so it is asked first; a plain line edit is its
// own text part. Other widgets give null, which callers must check before use.
QLineEdit* textPartOf(QWidget* widget)
{
    if (auto* spin = qobject_cast<SpinField*>(widget))
        return spin->textPart();
    return qobject_cast<QLineEdit*>(widget);
}

// The format is the one the shown button pictures are converted to below, because two images in
// different formats do not compare equal.
QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Size and top-left colour, enough to tell the test pictures apart in a message.
std::string summary(const QImage& image)
{
    // A null image has no pixel at 0, 0 to read, so it is answered before the colour is asked for.
    if (image.isNull())
        return "no picture";
    return QStringLiteral("%1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(image.pixelColor(0, 0).name())
        .toStdString();
}

TEST(ControlColumnsTest, OnlyTheKnifeFieldTakesTyping)
{
    WindowHarness h;
    // Lists the controls that have text at all, so that the shorter list below means the others
    // are read-only and not that their text was not found.
    EXPECT_EQ(controlsWhere(h, [](QWidget* w) { return textPartOf(w) != nullptr; }),
              "beltSpeedDisplay, knifeSpeedField, sliceThicknessField, bladeCountField, productOnBeltField, "
              "capacityDisplay");
    EXPECT_EQ(controlsWhere(h,
                            [](QWidget* w) {
                                const QLineEdit* text = textPartOf(w);
                                return text != nullptr && !text->isReadOnly();
                            }),
              "knifeSpeedField");
}

// Held, only the knife buttons repeat, at the spin fields' arrows' pace.
TEST(ControlColumnsTest, OnlyTheKnifeButtonsRepeatWhileHeld)
{
    WindowHarness h;
    // The expected times are read from the style of a spin field and not written as numbers, so
    // the check holds under whichever style the tests run with.
    const QStyle* arrows = h.widget(ControlId::bladeCountField)->style();
    const int delay = arrows->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold);
    const int interval = arrows->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate);
    const auto repeats = [](QWidget* w) {
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if (button == nullptr || !button->autoRepeat())
            return QString();
        return QStringLiteral("%1 after %2 ms every %3 ms")
            .arg(button->objectName())
            .arg(button->autoRepeatDelay())
            .arg(button->autoRepeatInterval());
    };
    // Each arg call replaces every place of the lowest marker left, so one delay and one interval
    // fill the text for both buttons.
    EXPECT_EQ(listControls(h, repeats), QStringLiteral("knifeDownButton after %1 ms every %2 ms, "
                                                       "knifeUpButton after %1 ms every %2 ms")
                                            .arg(delay)
                                            .arg(interval)
                                            .toStdString());
}

TEST(ControlColumnsTest, OnlyThePanelIsDisabledWhileTheInformationFolderExists)
{
    WorkingFolder work;
    // The folder is made before the window is built, so the window can find it from the start.
    ASSERT_TRUE(QDir(work.path()).mkdir("RZ10-TX-Info-PDFs"));
    WindowHarness h;
    EXPECT_EQ(controlsWhere(h, [](QWidget* w) { return !w->isEnabled(); }), "panelImage");
}

TEST(ControlColumnsTest, EachPictureInItsControl)
{
    // Sizes and colours all differ, so a picture shown in the wrong control is caught.
    const Pictures pictures{filled(1181, 273, Qt::gray), filled(90, 80, Qt::red), filled(84, 79, Qt::green),
                            filled(358, 253, Qt::blue), filled(140, 140, Qt::yellow)};
    WindowHarness h{pictures};
    // Reads a picture back from either kind of widget: an image view hands over its own, and a
    // push button gives its icon drawn at the button's icon size. Everything else, including a
    // button without an icon, gives a null image, which the last check of this test uses to mean
    // no picture.
    const auto shown = [](QWidget* w) {
        if (auto* view = qobject_cast<ImageView*>(w))
            return view->picture();
        auto* button = qobject_cast<QPushButton*>(w);
        if (button == nullptr || button->icon().isNull())
            return QImage();
        // Converted to the format of the test pictures, so that only size and pixels decide the
        // comparison.
        return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_RGB888);
    };
    // The entries refer to the images in pictures without copying them, so pictures must outlive
    // this table.
    const struct {
        ControlId id;
        const QImage& picture;
    } expected[] = {
        {ControlId::panelImage, pictures.panel},
        {ControlId::knifeDownButton, pictures.knifeDown},
        {ControlId::knifeUpButton, pictures.knifeUp},
        {ControlId::machineImage, pictures.machine},
        {ControlId::qrImage, pictures.qr},
    };
    for (const auto& e : expected) {
        QWidget* w = control(h.main, e.id);
        const QImage picture = shown(w);
        // The summary names size and colour when a wrong picture is shown, for example "90x80
        // #ff0000"; the full comparison after it catches differences the summary cannot see.
        EXPECT_EQ(summary(picture), summary(e.picture)) << w->objectName().toStdString();
        EXPECT_TRUE(picture == e.picture) << w->objectName().toStdString() << " differs in its pixels";
    }
    // The loop covers only the five controls expected to have a picture. This check goes over the
    // whole table, so a picture in a sixth control fails as well.
    EXPECT_EQ(controlsWhere(h, [&](QWidget* w) { return !shown(w).isNull(); }),
              "panelImage, knifeDownButton, knifeUpButton, machineImage, qrImage");
}

TEST(ControlColumnsTest, BordersAndTextAlignment)
{
    WindowHarness h;
    // Describes a frame as name, shadow, shape and line width, as in "panelImage sunken panel 2".
    // Labels are frames too, so those without a border are left out by their NoFrame shape.
    const auto border = [](QWidget* w) {
        auto* frame = qobject_cast<QFrame*>(w);
        if (frame == nullptr || frame->frameShape() == QFrame::NoFrame)
            return QString();
        // Any shadow but sunken is written as raised and any shape but a panel as other, which is
        // enough to make an unexpected border differ from the expected text.
        const QString shadow = frame->frameShadow() == QFrame::Sunken ? "sunken" : "raised";
        const QString shape = frame->frameShape() == QFrame::Panel ? "panel" : "other";
        return QStringLiteral("%1 %2 %3 %4").arg(w->objectName(), shadow, shape).arg(frame->lineWidth());
    };
    EXPECT_EQ(listControls(h, border), "panelImage sunken panel 2, makerAddressText sunken panel 1");

    // Asks each kind of text widget through its own class, as they share no base that has an
    // alignment. Widgets that are none of the three are left out of the list.
    const auto alignment = [](QWidget* w) {
        Qt::Alignment align;
        if (auto* label = qobject_cast<QLabel*>(w))
            align = label->alignment();
        else if (auto* spin = qobject_cast<SpinField*>(w))
            align = spin->alignment();
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            align = field->alignment();
        else
            return QString();
        QString text = w->objectName();
        // The value holds horizontal and vertical flags together, so each half is masked out
        // before it is compared.
        switch (align & Qt::AlignHorizontal_Mask) {
        case Qt::AlignLeft:
            text += " left";
            break;
        case Qt::AlignHCenter:
            text += " centre";
            break;
        case Qt::AlignRight:
            text += " right";
            break;
        default:
            text += " other";
            break;
        }
        // Only a departure from vertical centring is written. The expected list has no such words,
        // so it also states that every control in it is centred vertically.
        if ((align & Qt::AlignVertical_Mask) != Qt::AlignVCenter)
            text += " not centred vertically";
        return text;
    };
    EXPECT_EQ(listControls(h, alignment),
              "beltSpeedDisplay left, knifeSpeedField left, makerAddressText centre, sliceThicknessField right, "
              "sliceRangeText left, sliceTenthsLabel left, bladeCountField right, bladeRangeText left, "
              "productOnBeltField right, productRangeText left, productTenthsLabel left, capacityDisplay left");
}

TEST(ControlColumnsTest, ImageViewsButThePanelRaiseClicks)
{
    WindowHarness h;
    // Enabled for the test, so the panel's silence comes from its clicks column alone.
    QStringList views;
    for (int i = 0; i < controlCount; ++i) {
        if (auto* view = qobject_cast<ImageView*>(control(h.main, static_cast<ControlId>(i)))) {
            view->setEnabled(true);
            views << view->objectName();
        }
    }
    // Shows that the panel was among the views clicked, so its absence from the last list means
    // that it raised nothing.
    EXPECT_EQ(views.join(", ").toStdString(), "panelImage, machineImage, qrImage");
    // All views are clicked before the loop runs once. Their events name different controls, so
    // none is dropped as a repeat, and they are dispatched in the order of the clicks.
    for (const QString& name : views)
        QTest::mouseClick(h.main.window->findChild<QWidget*>(name), Qt::LeftButton);
    h.run();
    QStringList clicked;
    for (const ControlEvent& event : h.dispatched) {
        EXPECT_EQ(event.type, EventType::click);
        clicked << control(h.main, event.control)->objectName();
    }
    EXPECT_EQ(clicked.join(", ").toStdString(), "machineImage, qrImage");
}

} // namespace
