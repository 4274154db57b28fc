#include "ui/field_entry.h"

#include "ui/digits_only.h"
#include "ui/event_source.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

const char* const programTextProperty = "tranchexProgramText";

} // namespace

void setEntry(QLineEdit* field, Entry entry, EventSource& events, ControlId id)
{
    switch (entry) {
    case Entry::readOnly:
        field->setReadOnly(true);
        // Qt made and kept its interface of the field when its first text
        // was set, while it was still writable: the next one is the
        // read-only kind.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(field)));
        // Qt's accessible line edit writes even into a read-only field: what
        // the program did not write is put back at once.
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
