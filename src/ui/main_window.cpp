#include "ui/main_window.h"

#include "core/calculator_state.h"
#include "links/links.h"
#include "pictures.h"
#include "platform/presentation.h"
#include "ui/accessibility.h"
#include "ui/control_factory.h"
#include "ui/field_colours.h"
#include "ui/focus_ring.h"
#include "ui/group_box_style.h"
#include "ui/picture_button_style.h"
#include "ui/slider_style.h"
#include "ui/spin_field.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QWidget>

namespace {

const FontSetting controlFont{"Arial", 8, false};

double screenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 0.0;
    return dpi > 0.0 ? dpi : 96.0;
}

} // namespace

void buildMainWindow(MainWindow& main, const CalculatorState& state, const Pictures& pictures)
{
    buildMainWindow(main, state, pictures, findInfoFolder(state));
}

void buildMainWindow(MainWindow& main, const CalculatorState& state, const Pictures& pictures,
                     const QString& infoFolder)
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

    main.infoFolder = infoFolder;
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
    // raise a focus event the operator never caused.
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
    setFieldColours(capacity, capacityTextColour(state, state), true);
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

void showLoadedInputs(MainWindow& main, const CalculatorState& state)
{
    setFieldText(main, ControlId::knifeSpeedField, state.knifeSpeedText);
    setFieldText(main, ControlId::sliceThicknessField, state.sliceThicknessText);
    setFieldText(main, ControlId::bladeCountField, state.bladeCountText);
    setFieldText(main, ControlId::productOnBeltField, state.productOnBeltText);
    setSliderPosition(main, ControlId::sliceTenthsSlider, state.sliceTenths);
    setSliderPosition(main, ControlId::productTenthsSlider, state.productTenths);
}
