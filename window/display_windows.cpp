#include "startup.h"

// Windows always has its desktop to show the window on.
bool displayAvailable(const char *)
{
    return true;
}
