#include "platform/AccessibleAlert.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace AccessibleAlert {

namespace {

class AlertLabel : public QAccessibleWidget
{
public:
    explicit AlertLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* alertFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object->property(kProperty).toBool())
        return nullptr;
    return new AlertLabel(static_cast<QLabel*>(object));
}

} // namespace

void install()
{
    QAccessible::installFactory(alertFactory);
}

void announce(QLabel* label)
{
    // Screen readers hear a notification when it becomes showing; one that
    // stays on screen says it again as if it had just appeared.
    if (!label->isVisible())
        return;
    QAccessibleEvent event(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace AccessibleAlert
