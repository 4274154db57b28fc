/*
 * Builds one widget from one row of the control table. The switch on the kind creates the widget
 * and connects its events to the window's event source; the steps after it apply what the kinds
 * share, such as name, place, font, colours, tooltip and accessible texts. Parents own the
 * widgets, while styles, pictures and fonts come from the shared resources.
 */
#include "ui/control_factory.h"

#include "core/calculator_state.h"
#include "ui/button_clicks.h"
#include "ui/control_columns.h"
#include "ui/field_colours.h"
#include "ui/field_entry.h"
#include "ui/fitted_font.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/picture_button_style.h"
#include "ui/spin_field.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

// The picture decides the size of an image view, not the row's width and height. A border adds its
// width on both sides: 200 by 100 with a two-pixel border becomes 204 by 104. A missing picture
// leaves a square of 100.
QSize imageViewSize(const QImage& picture, int frameWidth)
{
    if (picture.isNull())
        return {100, 100};
    return picture.size() + QSize(2 * frameWidth, 2 * frameWidth);
}

} // namespace

QWidget* createControl(MainWindow& main, const ControlDescriptor& row, const Resources& resources)
{
    // A frame must be built before the controls that name it. The slice field at 30, 330 in the
    // frame at 20, 310 is placed at 10, 20 within it.
    QWidget* parent = row.frame ? control(main, *row.frame) : main.window.get();
    EventSource& events = *main.events;
    const QString text = QString::fromStdString(row.text);
    const bool clicks = row.clicks != Clicks::ignored;
    // Copies the id, since the row need not live as long as the connection.
    const auto raiseClick = [&events, id = row.id] { events.raise(id, EventType::click); };
    QWidget* widget = nullptr;
    // Table places are in the window; a control in a frame is placed in it.
    QRect geometry(parent->mapFrom(main.window.get(), QPoint(row.x, row.y)), QSize(row.width, row.height));

    // Every kind must set the widget, which is used unchecked after the switch.
    switch (row.kind) {
    case ControlKind::imageView: {
        const QImage& picture = pictureFor(resources.pictures, row.picture);
        auto* view = new ImageView(picture, sharperFor(resources.pictures, row.picture), parent);
        setBorder(view, row.border);
        // The border has to be set first, as it determines the frame width read here.
        geometry.setSize(imageViewSize(picture, view->frameWidth()));
        if (clicks)
            events.watchClicks(view, row.id);
        widget = view;
        break;
    }
    case ControlKind::textField: {
        auto* field = new QLineEdit(parent);
        field->setFont(row.font == FontRole::display ? resources.fonts.display : resources.fonts.field);
        field->setText(text);
        field->setAlignment(alignmentOf(row.align));
        setEntry(field, row.entry, events, row.id);
        events.watchFocus(field, row.id);
        widget = field;
        break;
    }
    case ControlKind::imageButton: {
        const QImage& picture = pictureFor(resources.pictures, row.picture);
        // Without its picture the button is a plain one that still raises its clicks.
        QPushButton* button = picture.isNull() ? new QPushButton(parent)
                                               : new PictureButton(resources.pictureStyle, parent);
        if (!picture.isNull()) {
            button->setIcon(iconOf(picture, sharperFor(resources.pictures, row.picture)));
            // Qt would otherwise fit the icon to the style's own icon size.
            button->setIconSize(picture.size());
        }
        raiseButtonClicks(button, row.clicks, events, row.id);
        widget = button;
        break;
    }
    case ControlKind::frame:
        widget = new QGroupBox(text, parent);
        // setStyle takes no ownership, so the style must outlive the widget.
        if (resources.frameStyle != nullptr)
            widget->setStyle(resources.frameStyle);
        break;
    case ControlKind::staticText: {
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        auto* label = new QLabel(shown, parent);
        // Keeps Qt from reading a text that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignmentOf(row.align));
        setBorder(label, row.border);
        widget = label;
        break;
    }
    case ControlKind::spinField: {
        auto* spin = new SpinField(parent);
        spin->textPart()->setText(text);
        spin->setLimits(row.limits.minimum, row.limits.maximum);
        spin->setAlignment(alignmentOf(row.align));
        setEntry(spin->textPart(), row.entry, events, row.id);
        // A step only raises an event; nothing here changes the field's text.
        QObject::connect(spin, &SpinField::stepRequested, &events,
                         [&events, id = row.id](bool up) { events.raise(id, up ? EventType::up : EventType::down); });
        widget = spin;
        break;
    }
    case ControlKind::slider: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(0, 9);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickInterval(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setValue(0);
        if (resources.sliderStyle != nullptr)
            slider->setStyle(resources.sliderStyle);
        // Connected after the range and value are set, so building raises no click. Later, a value
        // set by code raises one just as the operator's move does.
        if (clicks)
            QObject::connect(slider, &QSlider::valueChanged, &events, raiseClick);
        widget = slider;
        break;
    }
    case ControlKind::button: {
        auto* button = new QPushButton(text, parent);
        raiseButtonClicks(button, row.clicks, events, row.id);
        widget = button;
        break;
    }
    }

    widget->setObjectName(QString::fromLatin1(row.name));
    // Comes before the fonts, because the fitted one measures the width.
    widget->setGeometry(geometry);
    switch (row.font) {
    case FontRole::display:
        widget->setFont(resources.fonts.display);
        break;
    case FontRole::field:
        widget->setFont(resources.fonts.field);
        break;
    case FontRole::button:
        widget->setFont(resources.fonts.button);
        break;
    // A border narrows the room for text: 160 pixels with a one-pixel border leave 158.
    case FontRole::fitted: {
        auto* frame = qobject_cast<QFrame*>(widget);
        const int width = frame != nullptr ? frame->contentsRect().width() : widget->width();
        widget->setFont(fittedFont(widget->font(), text.split(QLatin1Char('\r')), width));
        break;
    }
    case FontRole::none:
        break;
    }
    // The spin rows carry the read-only entry too, so the kind is checked as well; otherwise they
    // would be coloured as read-only fields.
    if (row.kind == ControlKind::textField || row.kind == ControlKind::spinField)
        setFieldColours(widget, fixedTextColour(row.colour, resources.state),
                        row.kind == ControlKind::textField && row.entry == Entry::readOnly);
    if (!row.tooltip.empty()) {
        // A spin field's tip shows over its text, not over the arrows.
        auto* spin = qobject_cast<SpinField*>(widget);
        (spin != nullptr ? static_cast<QWidget*>(spin->textPart()) : widget)
            ->setToolTip(QString::fromStdString(row.tooltip));
    }
    setAccessibleTexts(widget, row);
    if (!startsEnabled(row.enabled, resources.infoFolderReadable))
        widget->setEnabled(false);
    // Qt does not show a child by itself when its parent is already visible.
    widget->show();
    return widget;
}
