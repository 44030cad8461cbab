#include "accessiblewindow.h"

#include "merovan.h"

#include <QAccessibleWidget>

namespace {

class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return int(shownControls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> controls = shownControls();
        if (index < 0 || index >= controls.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(controls.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shownControls().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> shownControls() const
    {
        QList<QWidget *> shown;
        for (QWidget *control : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!control->isHidden() && !control->isWindow())
                shown.append(control);
        return shown;
    }
};

} // namespace

QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    if (className != QLatin1String(Merovan::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new AccessibleWindow(static_cast<QWidget *>(object));
}
