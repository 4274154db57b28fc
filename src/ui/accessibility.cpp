#include "ui/accessibility.h"

#include "ui/line_edit_accessible.h"
#include "ui/spin_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

const QLatin1String mainWindowName("mainWindow");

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

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("SpinField"))
        return new SpinFieldAccessible(static_cast<SpinField*>(widget));
    // The window's line edits; Qt's dialogs keep Qt's own. A spin field's
    // text is read through the spin field.
    if (className == QLatin1String("QLineEdit") && widget->window()->objectName() == mainWindowName
        && qobject_cast<SpinField*>(widget->parentWidget()) == nullptr)
        return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("ImageView"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->isWindow() && widget->objectName() == mainWindowName)
        return new QAccessibleWidget(widget, QAccessible::Window);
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
