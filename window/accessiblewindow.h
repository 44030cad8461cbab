#pragma once

class QObject;
class QAccessibleInterface;
class QString;

// What a screen reader finds in the window: only the controls the pupil can
// see. The hidden key list's rows end in their answers and must stay out of
// reach; Qt would otherwise list hidden controls with all their rows.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object);
