// Every sleep of a test program built for the browser hands the page's one
// thread back to the browser for that long, so that the window gets painted
// and timers fire while Qt Test waits.
#include <emscripten.h>

#include <ctime>

extern "C" int __wrap_nanosleep(const timespec *duration, timespec *remaining)
{
    emscripten_sleep(static_cast<unsigned>(duration->tv_sec * 1000 + duration->tv_nsec / 1000000));
    if (remaining)
        *remaining = {};
    return 0;
}
