#include "image.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

// Rasterises the kind drawings for the Windows build, which has no SVG
// module: NAME.png at their own size and NAME@2x.png at twice it, drawn the
// way the Linux program draws them on screens of those densities.
// Usage: rasterise OUTPUT_DIR DRAWING.svg...
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fputs("usage: rasterise OUTPUT_DIR DRAWING.svg...\n", stderr);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    for (int i = 2; i < argc; ++i) {
        const QString drawing = QString::fromLocal8Bit(argv[i]);
        const Image image(drawing, QString());
        const QString name = QFileInfo(drawing).completeBaseName();
        for (const auto &[ratio, ending] : {std::pair{1, ".png"}, std::pair{2, "@2x.png"}}) {
            const QString file = output.filePath(name + QLatin1String(ending));
            const QImage picture = image.pixmap(ratio).toImage();
            if (image.size().isEmpty() || picture.isNull() || !picture.save(file)) {
                std::fprintf(stderr, "rasterise: cannot make %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
