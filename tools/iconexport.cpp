#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QTextStream>

// Derives the platform icons from the hand-drawn pixel-art hamburger: a
// Windows .ico (one 32 x 32 image, 8 bits per pixel with a 256-entry
// palette and a 1-bit transparency mask) and PNGs for the freedesktop
// hicolor theme. Scaling is nearest-neighbour so that the pixels stay crisp.

namespace {

constexpr int iconSize = 32;
constexpr int desktopSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Qt's own ico writer stores 32-bit pixels; the palette form is what the
// icon is meant to be and is read by every Windows version.
QByteArray encodeIco(const QImage &art)
{
    const QImage image = art.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> palette{qRgb(0, 0, 0)}; // entry 0 also serves the transparent pixels
    QByteArray pixels;
    QByteArray mask;
    // Bitmap rows run bottom-up; each mask row of 32 bits is already
    // 4-byte aligned, as is each pixel row of 32 bytes.
    for (int y = iconSize - 1; y >= 0; --y) {
        quint32 maskRow = 0;
        for (int x = 0; x < iconSize; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128) {
                pixels.append(char(0));
                maskRow |= 0x80000000u >> x;
                continue;
            }
            const QRgb colour = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            qsizetype index = palette.indexOf(colour, 1);
            if (index < 0) {
                index = palette.size();
                palette.append(colour);
            }
            pixels.append(char(index));
        }
        for (int shift = 24; shift >= 0; shift -= 8)
            mask.append(char((maskRow >> shift) & 0xff));
    }
    if (palette.size() > 256)
        return {};
    palette.resize(256, qRgb(0, 0, 0));

    constexpr quint32 headerSize = 40;
    const quint32 imageSize = headerSize + 256 * 4 + quint32(pixels.size() + mask.size());
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1);                     // icon directory
    out << quint8(iconSize) << quint8(iconSize) << quint8(0) << quint8(0) // 0 colours: 256
        << quint16(1) << quint16(8) << imageSize << quint32(6 + 16);
    out << headerSize << qint32(iconSize) << qint32(2 * iconSize)      // height counts the mask
        << quint16(1) << quint16(8) << quint32(0)
        << quint32(pixels.size() + mask.size()) << qint32(0) << qint32(0)
        << quint32(256) << quint32(0);
    for (const QRgb colour : palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    out.writeRawData(pixels.constData(), int(pixels.size()));
    out.writeRawData(mask.constData(), int(mask.size()));
    return ico;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: iconexport ICON.xpm OUTPUT_DIR\n";
        return 2;
    }
    const QImage art(args.at(1));
    if (art.isNull() || art.width() != iconSize || art.height() != iconSize) {
        err << "cannot read a " << iconSize << "x" << iconSize << " image from " << args.at(1) << "\n";
        return 1;
    }
    const QDir outputDir(args.at(2));

    const QByteArray ico = encodeIco(art);
    if (ico.isEmpty()) {
        err << args.at(1) << " has more than 255 colours\n";
        return 1;
    }
    if (!QDir().mkpath(outputDir.path()) || !writeFile(outputDir.filePath(QStringLiteral("diodes.ico")), ico)) {
        err << "cannot write " << outputDir.filePath(QStringLiteral("diodes.ico")) << "\n";
        return 1;
    }

    for (const int size : desktopSizes) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path = outputDir.filePath(dir + QStringLiteral("/diodes.png"));
        const QImage scaled = art.convertToFormat(QImage::Format_ARGB32)
                                  .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!QDir().mkpath(outputDir.filePath(dir)) || !scaled.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
