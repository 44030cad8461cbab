#include "pickedrowgrabs.h"
#include "scaledgrabs.h"

#include <QApplication>
#include <QDir>

// Saves the grabs at this process's scale as NAME.png in the directory
// given, for a test running at another scale, or the page, to compare with:
// the crisp drawings and the lists with a row picked in each.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QDir into(QString::fromLocal8Bit(argv[1]));
    QMap<QString, QImage> grabs = scaledGrabs();
    const QMap<QString, QImage> picked = pickedRowGrabs();
    if (grabs.isEmpty() || picked.isEmpty())
        return 1;
    grabs.insert(picked);
    for (auto grab = grabs.cbegin(); grab != grabs.cend(); ++grab)
        if (!grab.value().save(into.filePath(grab.key() + QStringLiteral(".png"))))
            return 1;
    return 0;
}
