/* Preloaded into Wine's processes, it holds the Linux side of each exit for
   ten seconds after the Windows side has ended, as a busy machine can for
   half a second and more. */
#include <unistd.h>

__attribute__((destructor)) static void exit_slowly(void)
{
    sleep(10);
}
