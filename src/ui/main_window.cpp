#include "ui/main_window.h"

#include "core/calculator_state.h"
#include "links/links.h"
#include "pictures.h"
#include "platform/presentation.h"
#include "ui/accessibility.h"
#include "ui/button_clicks.h"
#include "ui/field_entry.h"
#include "ui/focus_ring.h"
#include "ui/group_box_style.h"
#include "ui/image_view.h"
#include "ui/picture_button_style.h"
#include "ui/slider_style.h"
#include "ui/spin_field.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const FontSetting controlFont{"Arial", 8, false};

struct Fonts {
    QFont display, field, button;
};

double screenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 0.0;
    return dpi > 0.0 ? dpi : 96.0;
}

// The machine's light field and face, fixed together with a fixed text
// colour: on a dark desktop palette the blue and red digits would otherwise
// stand on dark grey.
const QColor lightFieldBackground(255, 255, 255);
const QColor lightFaceColour(239, 239, 239);
// The light palette's text, for a result display that keeps the light face
// whether it shows a figure or the red marker.
const QColor lightTextColour(0, 0, 0);

// A read-only field shows the face colour, an editable or spin field the
// field background; with a fixed text colour both are the light ones.
void setFieldColours(QWidget* widget, std::optional<QColor> text, bool face)
{
    QPalette palette;
    if (text) {
        const QColor background = face ? lightFaceColour : lightFieldBackground;
        palette.setColor(QPalette::Text, *text);
        palette.setColor(QPalette::WindowText, *text);
        palette.setColor(QPalette::Base, background);
        // An application style sheet's colours win over a palette; a style
        // sheet of the field's own wins over the application's.
        if (!qApp->styleSheet().isEmpty()) {
            const QString sheet = QStringLiteral("color: %1; background-color: %2;")
                                      .arg(text->name(), background.name());
            if (widget->styleSheet() != sheet)
                widget->setStyleSheet(sheet);
        }
        // A spin field's arrows are drawn in the text colour on the button
        // colour: on a dark palette's button they would be lost.
        palette.setColor(QPalette::Button, lightFaceColour);
    } else if (face) {
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    }
    widget->setPalette(palette);
}

std::optional<QColor> fixedTextColour(ColourRole role, const CalculatorState& state)
{
    switch (role) {
    case ColourRole::display:
        return qColour(state.displayTextColour);
    case ColourRole::input:
        return qColour(state.inputTextColour);
    case ColourRole::none:
        break;
    }
    return std::nullopt;
}

// The largest size of the font, at most its own, at which every line fits.
QFont fittedFont(QFont font, const QStringList& lines, int width)
{
    for (int pixels = font.pixelSize(); pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (std::all_of(lines.begin(), lines.end(),
                        [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; }))
            break;
    }
    return font;
}

// What assistive technology announces: a field's label, else the caption
// Qt reads itself, else the tooltip; the tooltip and the range describe it.
void setAccessibleTexts(QWidget* widget, const ControlDescriptor& row)
{
    if (!row.label.empty())
        widget->setAccessibleName(QString::fromStdString(row.label));
    else if (row.text.empty() && !row.tooltip.empty())
        widget->setAccessibleName(QString::fromStdString(row.tooltip));
    std::string description = row.tooltip;
    if (!row.range.empty())
        description += (description.empty() ? "" : " ") + row.range;
    if (!description.empty())
        widget->setAccessibleDescription(QString::fromStdString(description));
}

QSize imageViewSize(const QImage& picture, int frameWidth)
{
    if (picture.isNull())
        return {100, 100};
    return picture.size() + QSize(2 * frameWidth, 2 * frameWidth);
}

void setBorder(QFrame* frame, Border border)
{
    if (border == Border::none)
        return;
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(border == Border::sunkenWide ? 2 : 1);
}

Qt::Alignment alignmentOf(TextAlign align)
{
    switch (align) {
    case TextAlign::centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool startsEnabled(Enabled enabled, bool infoFolderReadable)
{
    switch (enabled) {
    case Enabled::never:
        return false;
    case Enabled::withInfoFolder:
        return infoFolderReadable;
    case Enabled::always:
        break;
    }
    return true;
}

// What the rows draw on besides themselves.
struct Resources {
    const Pictures& pictures;
    const Fonts& fonts;
    const CalculatorState& state;
    bool infoFolderReadable;
    QStyle* frameStyle; // null: the application's style draws the frames
    PictureButtonStyle* pictureStyle;
    QStyle* sliderStyle; // null: the application's style draws the sliders
};

QWidget* createControl(MainWindow& main, const ControlDescriptor& row, const Resources& resources)
{
    QWidget* parent = row.frame ? control(main, *row.frame) : main.window.get();
    EventSource& events = *main.events;
    const QString text = QString::fromStdString(row.text);
    const bool clicks = row.clicks != Clicks::ignored;
    const auto raiseClick = [&events, id = row.id] { events.raise(id, EventType::click); };
    QWidget* widget = nullptr;
    // Table places are in the window; a control in a frame is placed in it.
    QRect geometry(parent->mapFrom(main.window.get(), QPoint(row.x, row.y)), QSize(row.width, row.height));

    switch (row.kind) {
    case ControlKind::imageView: {
        const QImage& picture = pictureFor(resources.pictures, row.picture);
        auto* view = new ImageView(picture, sharperFor(resources.pictures, row.picture), parent);
        setBorder(view, row.border);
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
        QPushButton* button = picture.isNull() ? new QPushButton(parent)
                                               : new PictureButton(resources.pictureStyle, parent);
        if (!picture.isNull()) {
            button->setIcon(iconOf(picture, sharperFor(resources.pictures, row.picture)));
            button->setIconSize(picture.size());
        }
        raiseButtonClicks(button, row.clicks, events, row.id);
        widget = button;
        break;
    }
    case ControlKind::frame:
        widget = new QGroupBox(text, parent);
        if (resources.frameStyle != nullptr)
            widget->setStyle(resources.frameStyle);
        break;
    case ControlKind::staticText: {
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        auto* label = new QLabel(shown, parent);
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
    case FontRole::fitted: {
        auto* frame = qobject_cast<QFrame*>(widget);
        const int width = frame != nullptr ? frame->contentsRect().width() : widget->width();
        widget->setFont(fittedFont(widget->font(), text.split(QLatin1Char('\r')), width));
        break;
    }
    case FontRole::none:
        break;
    }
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
    widget->show();
    return widget;
}

} // namespace

void buildMainWindow(MainWindow& main, const CalculatorState& state, const Pictures& pictures)
{
    const double dpi = screenPixelsPerInch();
    // The sheet's fonts are made by the print command, in the sheet's units.
    const Fonts fonts{qFont(state.displayFont, dpi), qFont(state.fieldFont, dpi), qFont(state.buttonFont, dpi)};

    main.pictures = pictures;
    main.events = std::make_unique<EventSource>();
    // Windows draws a sizing border round even a fixed-size window without
    // the last hint; other platforms ignore it.
    main.window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                                         | Qt::MSWindowsFixedSizeDialogHint);
    QWidget* window = main.window.get();
    window->setObjectName(QStringLiteral("mainWindow"));
    window->setWindowTitle(QString::fromStdString(windowTitle(state)));
    // From its raw pixels, so no image reader plugins are loaded.
    window->setWindowIcon(iconOf(embeddedPicture(iconPicturePath),
                                 qApp->devicePixelRatio() > 1 ? embeddedPicture(iconPicture2xPath) : QImage()));
    // Frames, sliders and the address have no font of their own. The
    // layout's captions fit this small Arial; the wider default font of
    // Linux desktops would cut them off.
    window->setFont(qFont(controlFont, dpi));
    window->setFixedSize(windowWidth, windowHeight);
    // Tooltips also while another window is active.
    window->setAttribute(Qt::WA_AlwaysShowToolTips);
    main.events->watchClose(window);
    installAccessibility();

    main.infoFolder = findInfoFolder(state);
    const Resources resources{pictures,
                              fonts,
                              state,
                              !main.infoFolder.isEmpty(),
                              GroupBoxFrameStyle::forApplicationStyle(window),
                              PictureButtonStyle::forApplicationStyle(window),
                              SliderLineStyle::forApplicationStyle(window)};
    // Qt's line edits lay out their first, empty text in the application's
    // font before they take their own. While the controls are made, that is
    // the window's font, so the desktop's default font (with its fallbacks)
    // is not loaded at start-up for that alone.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(window->font());
    for (const ControlDescriptor& row : controlTable(state))
        main.controls[static_cast<std::size_t>(row.id)] = createControl(main, row, resources);
    QApplication::setFont(desktopFont);
    // The result displays in their colours from the first paint on.
    showResults(main, state);

    // The window itself holds the focus at first: a field that got it would
    // raise a focus event, and nothing may be computed before the operator acts.
    window->setFocus();
    new FocusRing(window);
    window->show();
    centreOnScreen(window);
}

QWidget* control(const MainWindow& main, ControlId id) { return main.controls[static_cast<std::size_t>(id)]; }

void wrongControlClass(const MainWindow& main, ControlId id, const char* asked)
{
    const QWidget* widget = control(main, id);
    const QByteArray name = widget != nullptr ? widget->objectName().toLatin1() : QByteArray("(not built)");
    const char* built = widget != nullptr ? widget->metaObject()->className() : "nothing";
    qFatal("Control %d %s was built as %s, asked for as %s", static_cast<int>(id), name.constData(), built, asked);
}

void showResults(MainWindow& main, const CalculatorState& state)
{
    EventSource::ProgramWrite guard(*main.events);
    controlAs<QLineEdit>(main, ControlId::beltSpeedDisplay)->setText(QString::fromStdString(state.beltSpeedText));
    auto* capacity = controlAs<QLineEdit>(main, ControlId::capacityDisplay);
    capacity->setText(QString::fromStdString(state.capacityText));
    setFieldColours(capacity, state.noBeltSpeed != 0 ? qColour(state.displayTextColour) : lightTextColour, true);
}

namespace {

QLineEdit* lineEditOf(const MainWindow& main, ControlId field)
{
    if (auto* spin = qobject_cast<SpinField*>(control(main, field)))
        return spin->textPart();
    return controlAs<QLineEdit>(main, field);
}

} // namespace

std::string fieldText(const MainWindow& main, ControlId field) { return lineEditOf(main, field)->text().toStdString(); }

void setFieldText(MainWindow& main, ControlId field, const std::string& text)
{
    EventSource::ProgramWrite guard(*main.events);
    lineEditOf(main, field)->setText(QString::fromStdString(text));
}

int sliderPosition(const MainWindow& main, ControlId slider) { return controlAs<QSlider>(main, slider)->value(); }

void setSliderPosition(MainWindow& main, ControlId slider, int position)
{
    EventSource::ProgramWrite guard(*main.events);
    controlAs<QSlider>(main, slider)->setValue(position);
}
