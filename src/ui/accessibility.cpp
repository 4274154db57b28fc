/*
 * Describes the program's widgets to assistive technology through a factory that Qt calls when it
 * needs an interface for an object. The factory chooses by class name and widget state: a spin
 * field gets a numeric value with step actions, a read-only line edit gets readable text, and
 * image views and the main window get a role alone. The interfaces hold no values of their own;
 * queries read the live widget, so they follow what is on screen.
 */
#include "ui/accessibility.h"

#include "ui/spin_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// A control the operator reads or steps but never types into.
class ReadOnlyAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        return state;
    }
};

// The number a spin field shows, its limits and a step of 1. The value is
// the operator's to step, not to set: a written value is refused, and the
// actions step exactly as the arrows do.
class SpinFieldAccessible : public ReadOnlyAccessible, public QAccessibleValueInterface {
public:
    explicit SpinFieldAccessible(SpinField* field) : ReadOnlyAccessible(field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The value interface is a second base with its own address inside the object, so the
        // pointer must be cast to it before it becomes a void pointer.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return field()->textPart()->text().trimmed();
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return field()->textPart()->text().trimmed().toDouble(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return field()->maximum(); }
    QVariant minimumValue() const override { return field()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    // Other names, such as the focus action, go on to Qt's widget implementation.
    void doAction(const QString& action) override
    {
        if (action == increaseAction())
            field()->stepBy(1);
        else if (action == decreaseAction())
            field()->stepBy(-1);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a SpinField.
    SpinField* field() const { return static_cast<SpinField*>(widget()); }
};

// A read-only display: its text can be read, but it offers no editable
// text, so a write from assistive technology is refused there and then
// (Qt's own line edit takes the write even when the field is read-only).
class DisplayAccessible : public ReadOnlyAccessible, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(QLineEdit* display) : ReadOnlyAccessible(display, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A request for the editable text interface falls through to the base, which offers none.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return display()->text();
        return QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 2 and 5 give the three characters at 2, 3 and 4.
        return display()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(display()->text().size()); }
    int cursorPosition() const override { return display()->cursorPosition(); }
    void setCursorPosition(int position) override { display()->setCursorPosition(position); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLineEdit* display() const { return static_cast<QLineEdit*>(widget()); }
};

// Qt calls this with the object's own class name first and then with those of its base classes
// until an interface comes back, so a subclass of QLineEdit is also met here under the name
// QLineEdit.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("SpinField"))
        return new SpinFieldAccessible(static_cast<SpinField*>(widget));
    // Read-only is judged once, when the interface is made, since Qt caches it. A line edit
    // directly inside a spin field is left out because the field itself reports that text as its
    // value.
    if (auto* display = qobject_cast<QLineEdit*>(widget);
        display != nullptr && className == QLatin1String("QLineEdit") && display->isReadOnly()
        && qobject_cast<SpinField*>(display->parentWidget()) == nullptr)
        return new DisplayAccessible(display);
    if (className == QLatin1String("ImageView"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->isWindow() && widget->objectName() == QLatin1String("mainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Null hands the object back to Qt, which goes on to its own interfaces.
    return nullptr;
}

} // namespace

// Call it before the widgets are first queried: an interface that Qt has already cached is not
// replaced.
void installAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(accessibleFor);
    installed = true;
}
