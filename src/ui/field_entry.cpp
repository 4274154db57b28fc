#include "ui/field_entry.h"

#include "ui/digits_only.h"
#include "ui/event_source.h"

#include <QLineEdit>

namespace {

const char* const programTextProperty = "tranchexProgramText";

} // namespace

void setEntry(QLineEdit* field, Entry entry, EventSource& events, ControlId id)
{
    switch (entry) {
    case Entry::readOnly:
        field->setReadOnly(true);
        // Only the program writes here: text from anything else (Qt's own
        // accessible line edit writes even into a read-only field) is put
        // back at once.
        field->setProperty(programTextProperty, field->text());
        QObject::connect(field, &QLineEdit::textChanged, field, [field, &events](const QString& text) {
            if (events.programIsWriting())
                field->setProperty(programTextProperty, text);
            else if (text != field->property(programTextProperty).toString())
                field->setText(field->property(programTextProperty).toString());
        });
        break;
    case Entry::digits:
        field->setReadOnly(false);
        field->installEventFilter(new DigitsOnly(field));
        // Any change but the program's own counts as typed, also text that
        // assistive technology writes.
        QObject::connect(field, &QLineEdit::textChanged, &events, [&events, id] {
            if (!events.programIsWriting())
                events.raise(id, EventType::change);
        });
        break;
    }
}
