#include "platform/AccessibleAlert.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace AccessibleAlert {

namespace {

class AlertLabel : public QAccessibleWidget
{
public:
    explicit AlertLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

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
    QAccessibleEvent event(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace AccessibleAlert
