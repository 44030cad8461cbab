#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool fail(const QString &what)
{
    std::fprintf(stderr, "rasterise: %s\n", qPrintable(what));
    return false;
}

// The labels' font must be the one the drawing names: a stand-in font would
// change the pictures with the machine that builds them.
bool hasItsFonts(const QString &drawing)
{
    QFile file(drawing);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QLatin1String("cannot read ") + drawing);
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList installed = QFontDatabase::families();
    static const QRegularExpression fontFamily(QStringLiteral("font-family=\"([^\"]+)\""));
    for (const QRegularExpressionMatch &match : fontFamily.globalMatch(text))
        if (!installed.contains(match.captured(1)))
            return fail(drawing + QLatin1String(" needs the font ") + match.captured(1) + QLatin1String(", which is not installed"));
    return true;
}

// NAME.png at the drawing's own size, NAME@2x.png and NAME@3x.png at twice
// and three times it, each drawn afresh at its resolution rather than
// blown up.
bool rasterise(const QString &drawing, const QDir &output)
{
    if (!hasItsFonts(drawing))
        return false;
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid())
        return fail(drawing + QLatin1String(" is not a drawing"));
    const QSize size = renderer.defaultSize();
    // A view box other than the page would scale the drawing into the page
    // instead of drawing it at its own size.
    if (size.isEmpty() || renderer.viewBoxF() != QRectF(QPointF(0, 0), QSizeF(size)))
        return fail(drawing + QLatin1String(": its view box is not its page"));

    const QString name = QFileInfo(drawing).completeBaseName();
    for (const auto &[ratio, ending] : {std::pair{1, ".png"}, std::pair{2, "@2x.png"}, std::pair{3, "@3x.png"}}) {
        QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();
        const QString file = output.filePath(name + QLatin1String(ending));
        if (!picture.save(file))
            return fail(QLatin1String("cannot write ") + file);
    }
    return true;
}

} // namespace

// Draws the kind drawings into the PNGs the program shows, so that showing
// them needs no SVG support on any platform.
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
    for (int i = 2; i < argc; ++i)
        if (!rasterise(QString::fromLocal8Bit(argv[i]), output))
            return 1;
    return 0;
}
