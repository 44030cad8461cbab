// The program's own start-up, as main.cpp runs it, watched for its first paint.

#include "catalogue.h"
#include "diodecatalogue.h"
#include "firstpaint.h"
#include "startup.h"

#include <QApplication>

int main(int, char *argv[])
{
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    FirstPaint firstPaint;
    return runDiodes(diodeCatalogue());
}
