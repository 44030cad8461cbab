// A Windows program that ends with the exit code its first argument names
// (decimal or 0x hex), whatever follows: run_under_wine.sh adds Qt Test's -o.
#include <cstdlib>

#include <windows.h>

int main(int argc, char **argv)
{
    ExitProcess(argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 0);
}
