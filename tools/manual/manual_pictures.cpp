/*
 * Takes the manual's two kinds of picture from the program's own code: the main window is built
 * and grabbed as a widget, while the cut sheet is painted straight onto an image. Each starts from
 * a freshly initialised state, so neither depends on the other. The look is set for the whole
 * application, so useManualAppearance has to run before the window picture it is meant for.
 */
#include "manual_pictures.h"

#include "core/calculator_state.h"
#include "core/date_stamp.h"
#include "core/recalculate.h"
#include "print/cut_sheet.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/window_pictures.h"

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

QPalette darkPalette()
{
    QPalette palette;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), disabled(128, 128, 128);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    // The bevel shades derive from the window's grey of 53: about 80 for Light, 66 for Midlight,
    // 35 for Mid and 26 for Dark.
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(150));
    palette.setColor(QPalette::Dark, window.darker(200));
    palette.setColor(QPalette::Shadow, Qt::black);
    // Comes after the calls above, because setColor without a group sets the disabled colours too
    // and would overwrite these.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

} // namespace

void useManualAppearance(QApplication& application, bool dark)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    QApplication::setFont(font);
    // The light palette is the one of the style just set, so a light call also undoes an earlier
    // dark one.
    QApplication::setPalette(dark ? darkPalette() : application.style()->standardPalette());
}

QImage mainWindowPicture()
{
    CalculatorState state;
    initCalculatorState(state);
    // The window as the program starts it; no button is pressed here.
    const Program program(
        state, loadPictures(), [](QWidget*) { return Dialogs{}; }, QString());
    // The documents button as a plain install finds its folder.
    control(program.main, ControlId::documentsLink)->setEnabled(true);
    // Handles the events queued so far, so that their effects show in the picture.
    QApplication::processEvents();
    return program.main.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage cutSheetPicture(std::int64_t moment)
{
    CalculatorState state;
    initCalculatorState(state);
    recalculate(state);
    // Read in UTC, so the stamp doesn't shift with the machine's time zone: a moment of 0 gives 1
    // January 1970, 00:00:00.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(moment, Qt::UTC);
    const DateValue stamp = dateValueOf(at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
                                        at.time().minute(), at.time().second());
    constexpr int dotsPerInch = 100;
    // 210 x 297 mm at 100 dots per inch is 826.8 x 1169.3, rounded.
    QImage page(827, 1169, QImage::Format_RGB32); // A4 portrait
    // Set before painting, as a painter takes the resolution from the image: 100 / 0.0254 rounds
    // to 3937 dots per metre.
    page.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    page.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    // A new QImage holds uninitialised pixels, so the paper has to be filled first.
    page.fill(Qt::white);
    paintCutSheet(page, state, loadPictures().panel, cutSheetStamps(stamp));
    return page;
}
