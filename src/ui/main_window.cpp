#include "ui/main_window.h"

#include "core/calculator_state.h"
#include "links/links.h"
#include "pictures.h"
#include "ui/bitmap.h"
#include "ui/digits_only.h"
#include "ui/image_view.h"
#include "ui/spin_field.h"
#include "ui/text_codec.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QWidget>

#include <cmath>

namespace {

QColor toQColor(std::int32_t colour)
{
    return QColor(colourRed(colour), colourGreen(colour), colourBlue(colour));
}

const FontSetting controlFont{"Arial", 8, false};

struct Fonts {
    QFont display, field, button;
};

QFont makeFont(const FontSetting& setting, double pixelsPerInch)
{
    QFont font(QString::fromStdString(setting.face));
    font.setPixelSize(fontPixelHeight(setting.points, pixelsPerInch));
    font.setBold(setting.bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

double screenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 0.0;
    return dpi > 0.0 ? dpi : 96.0;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The English half of a bilingual tooltip, for screen readers.
QString englishHalf(const QString& tooltip)
{
    const qsizetype separator = tooltip.indexOf(QStringLiteral(" / "));
    return separator < 0 ? tooltip : tooltip.mid(separator + 3);
}

QSize imageViewSize(const QImage& picture, bool border)
{
    if (picture.isNull())
        return {100, 100};
    const int edge = border ? 4 : 0;
    return {picture.width() + edge, picture.height() + edge};
}

QWidget* createControl(MainWindow& main, const ControlDescriptor& row, const Pictures& pictures, const Fonts& fonts,
                       const CalculatorState& state)
{
    QWidget* parent = main.window.get();
    EventSource& events = *main.events;
    const QString text = fromWindows1252(row.text);
    QWidget* widget = nullptr;
    QRect geometry(row.x, row.y, row.width, row.height);

    switch (row.kind) {
    case ControlKind::imageView: {
        const QImage& picture = row.id == ControlId::panelImage     ? pictures.panel
                                : row.id == ControlId::machineImage ? pictures.machine
                                                                     : pictures.qr;
        const bool border = row.id == ControlId::panelImage;
        widget = new ImageView(picture, border, parent);
        geometry.setSize(imageViewSize(picture, border));
        if (row.id != ControlId::panelImage)
            events.watchClicks(widget, row.id);
        break;
    }
    case ControlKind::textField: {
        auto* field = new QLineEdit(text, parent);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (row.id == ControlId::knifeSpeedField) {
            field->installEventFilter(new DigitsOnly(field));
            QObject::connect(field, &QLineEdit::textEdited, &events,
                             [&events, id = row.id] { events.raise(id, EventType::change); });
        } else {
            field->setReadOnly(true);
        }
        events.watchFocus(field, row.id);
        widget = field;
        break;
    }
    case ControlKind::imageButton: {
        auto* button = new QPushButton(parent);
        const QImage& picture = row.id == ControlId::knifeDownButton ? pictures.knifeDown : pictures.knifeUp;
        if (!picture.isNull()) {
            button->setIcon(QIcon(QPixmap::fromImage(picture)));
            button->setIconSize(picture.size());
        }
        QObject::connect(button, &QPushButton::clicked, &events,
                         [&events, id = row.id] { events.raise(id, EventType::click); });
        widget = button;
        break;
    }
    case ControlKind::frame:
        widget = new QGroupBox(text, parent);
        break;
    case ControlKind::staticText: {
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        auto* label = new QLabel(shown, parent);
        label->setTextFormat(Qt::PlainText);
        if (row.id == ControlId::makerAddressText) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        } else {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        widget = label;
        break;
    }
    case ControlKind::spinField: {
        auto* spin = new SpinField(parent);
        spin->textPart()->setText(text);
        QObject::connect(spin, &SpinField::stepRequested, &events, [&events, id = row.id](bool up) {
            events.raise(id, up ? EventType::up : EventType::down);
        });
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
        QObject::connect(slider, &QSlider::valueChanged, &events,
                         [&events, id = row.id] { events.raise(id, EventType::click); });
        widget = slider;
        break;
    }
    case ControlKind::button: {
        auto* button = new QPushButton(text, parent);
        QObject::connect(button, &QPushButton::clicked, &events,
                         [&events, id = row.id] { events.raise(id, EventType::click); });
        widget = button;
        break;
    }
    }

    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setGeometry(geometry);
    switch (row.font) {
    case FontRole::display: widget->setFont(fonts.display); break;
    case FontRole::field: widget->setFont(fonts.field); break;
    case FontRole::button: widget->setFont(fonts.button); break;
    case FontRole::none: break;
    }
    if (row.colour == ColourRole::display)
        setTextColour(widget, toQColor(state.displayTextColour));
    else if (row.colour == ColourRole::input)
        setTextColour(widget, toQColor(state.inputTextColour));
    if (!row.tooltip.empty()) {
        const QString tooltip = fromWindows1252(row.tooltip);
        widget->setToolTip(tooltip);
        widget->setAccessibleName(englishHalf(tooltip));
    }
    if (row.id == ControlId::panelImage)
        widget->setEnabled(false);
    widget->show();
    return widget;
}

// The listing can be started when the folder exists and can be read;
// whether it holds PDF files does not matter.
bool infoFolderReadable(const CalculatorState& state)
{
    const QDir folder(QString::fromLocal8Bit(infoFolderPath(state).c_str()));
    return folder.exists() && folder.isReadable();
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        return;
    const QSize available = screen->size();
    const QSize outer = window->frameGeometry().size();
    const int left = (available.width() - std::min(available.width(), outer.width())) / 2;
    const int top = (available.height() - std::min(available.height(), outer.height())) / 2;
    window->move(left, top);
}

} // namespace

int fontPixelHeight(int points, double pixelsPerInch)
{
    return static_cast<int>(std::lround(points * pixelsPerInch / 72.0));
}

Pictures loadPictures()
{
    return {loadBitmap(panelPicturePath), loadBitmap(knifeDownPicturePath), loadBitmap(knifeUpPicturePath),
            loadBitmap(machinePicturePath), loadBitmap(qrPicturePath)};
}

void buildMainWindow(MainWindow& main, const CalculatorState& state, const Pictures& pictures)
{
    const double dpi = screenPixelsPerInch();
    // The sheet's fonts are made by the print command, in the sheet's units.
    const Fonts fonts{makeFont(state.displayFont, dpi), makeFont(state.fieldFont, dpi),
                      makeFont(state.buttonFont, dpi)};

    main.pictures = pictures;
    main.events = std::make_unique<EventSource>();
    main.window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QWidget* window = main.window.get();
    window->setObjectName(QStringLiteral("mainWindow"));
    window->setWindowTitle(fromWindows1252(windowTitle(state)));
    // Decoded as the bitmap it is, so no image reader plugins are loaded.
    window->setWindowIcon(QIcon(QPixmap::fromImage(loadBitmap(iconPicturePath))));
    // Frames, sliders and the address have no font of their own. The
    // layout's captions fit this small Arial; the wider default font of
    // Linux desktops would cut them off.
    window->setFont(makeFont(controlFont, dpi));
    window->setFixedSize(1205, 565);
    main.events->watchClose(window);

    for (const ControlDescriptor& row : controlTable(state)) {
        main.controls[static_cast<std::size_t>(row.id)] = createControl(main, row, pictures, fonts, state);
        if (row.id == ControlId::documentsLink && !infoFolderReadable(state))
            control(main, ControlId::documentsLink)->setEnabled(false);
    }

    // The window itself holds the focus at first: a field that got it would
    // raise a focus event, and nothing may be computed before the operator acts.
    window->setFocus();
    window->show();
    centreOnScreen(window);
}

QWidget* control(const MainWindow& main, ControlId id)
{
    return main.controls[static_cast<std::size_t>(id)];
}

void showResults(MainWindow& main, const CalculatorState& state)
{
    EventSource::ProgramWrite guard(*main.events);
    static_cast<QLineEdit*>(control(main, ControlId::beltSpeedDisplay))->setText(fromWindows1252(state.beltSpeedText));
    auto* capacity = static_cast<QLineEdit*>(control(main, ControlId::capacityDisplay));
    capacity->setText(fromWindows1252(state.capacityText));
    if (state.noBeltSpeed != 0)
        setTextColour(capacity, toQColor(state.displayTextColour));
    else
        capacity->setPalette(QPalette());
}

namespace {

QLineEdit* lineEditOf(const MainWindow& main, ControlId field)
{
    QWidget* widget = control(main, field);
    if (auto* spin = qobject_cast<SpinField*>(widget))
        return spin->textPart();
    return qobject_cast<QLineEdit*>(widget);
}

} // namespace

std::string fieldText(const MainWindow& main, ControlId field)
{
    return toWindows1252(lineEditOf(main, field)->text());
}

void setFieldText(MainWindow& main, ControlId field, const std::string& text)
{
    EventSource::ProgramWrite guard(*main.events);
    lineEditOf(main, field)->setText(fromWindows1252(text));
}

int sliderPosition(const MainWindow& main, ControlId slider)
{
    return static_cast<QSlider*>(control(main, slider))->value();
}

void setSliderPosition(MainWindow& main, ControlId slider, int position)
{
    EventSource::ProgramWrite guard(*main.events);
    static_cast<QSlider*>(control(main, slider))->setValue(position);
}
