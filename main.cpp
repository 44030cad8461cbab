#include "catalogue.h"
#include "diodecatalogue.h"
#include "display.h"
#include "startup.h"

#include <QApplication>

int main(int, char *argv[])
{
    if (!displayAvailable(argv[0]))
        return 1;
    // The program takes no command line, Qt's own options included.
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    return runDiodes(diodeCatalogue());
}
