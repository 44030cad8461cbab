#include "knownstyles.h"

#include <QProxyStyle>

bool isKnownStyle(const QStyle *style)
{
    // A proxy draws as the style it wraps.
    if (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    const QString name = style->name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}
