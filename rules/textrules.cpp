#include "textrules.h"

#include "runtimeerror.h"

int lengthOf(const QString &text)
{
    return int(text.size());
}

QString leftmost(const QString &text, int count)
{
    if (count < 0)
        throw RuntimeError::invalidArgument();
    return text.left(count);
}

QString rightmost(const QString &text, int count)
{
    if (count < 0)
        throw RuntimeError::invalidArgument();
    return text.right(count);
}
