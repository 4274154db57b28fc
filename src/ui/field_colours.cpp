#include "ui/field_colours.h"

#include "core/calculator_state.h"
#include "platform/presentation.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace {

// The machine's light field and face, fixed together with a fixed text
// colour: on a dark desktop palette the blue and red digits would otherwise
// stand on dark grey.
const QColor lightFieldBackground(255, 255, 255);
const QColor lightFaceColour(239, 239, 239);
// The light palette's text, for a result display that keeps the light face
// whether it shows a figure or the red marker.
const QColor lightTextColour(0, 0, 0);

} // namespace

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

std::optional<QColor> fixedTextColour(ColourRole role, const Presentation& presentation)
{
    switch (role) {
    case ColourRole::display:
        return qColour(presentation.displayTextColour);
    case ColourRole::input:
        return qColour(presentation.inputTextColour);
    case ColourRole::none:
        break;
    }
    return std::nullopt;
}

QColor capacityTextColour(const Results& results, const Presentation& presentation)
{
    return results.noBeltSpeed != 0 ? qColour(presentation.displayTextColour) : lightTextColour;
}
