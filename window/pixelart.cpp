/*
 * Reads XPM pixel art directly when it has one character per pixel: the header, a palette of at
 * most 256 colours keyed by that character, then rows of exactly width characters. Any other shape
 * gives a null image, and imageFromPixelArt then hands the art to Qt's own XPM reader.
 */
#include "pixelart.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// "#RRGGBB" as an opaque colour, "None" as transparency; nothing for any other.
std::optional<QRgb> colourNamed(const char *name)
{
    // Zero is transparent, which is already its premultiplied form.
    if (std::strcmp(name, "None") == 0)
        return 0;
    unsigned int rgb = 0;
    int length = 0;
    // %n checks that all six hex digits were read: "#12 456" stops after "12" with length 3 and is
    // refused. Full alpha keeps the colour valid as premultiplied.
    if (std::strlen(name) == 7 && std::sscanf(name, "#%6x%n", &rgb, &length) == 1 && length == 7)
        return 0xff000000u | rgb;
    return std::nullopt;
}

// The fast reading, or a null image where the art uses anything else.
QImage readPlainArt(const char *const *xpm)
{
    int width = 0;
    int height = 0;
    int colours = 0;
    int charsPerPixel = 0;
    char rest = 0;
    // A fifth field, such as a hotspot, makes sscanf return 5, so that art goes to Qt.
    if (std::sscanf(xpm[0], "%d %d %d %d %c", &width, &height, &colours, &charsPerPixel, &rest) != 4
        || charsPerPixel != 1 || width <= 0 || height <= 0 || colours <= 0 || colours > 256)
        return {};

    // A key with no colour stays empty, so a pixel using an undefined key refuses the whole art.
    std::array<std::optional<QRgb>, 256> palette{};
    for (int i = 1; i <= colours; ++i) {
        const char *line = xpm[i];
        // "<key> c <colour>", nothing else.
        if (std::strlen(line) < 5 || std::strncmp(line + 1, " c ", 3) != 0)
            return {};
        const std::optional<QRgb> colour = colourNamed(line + 4);
        if (!colour)
            return {};
        palette[static_cast<unsigned char>(line[0])] = colour;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const char *pixels = xpm[1 + colours + y];
        if (int(std::strlen(pixels)) != width)
            return {};
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::optional<QRgb> colour = palette[static_cast<unsigned char>(pixels[x])];
            if (!colour)
                return {};
            line[x] = *colour;
        }
    }
    return image;
}

} // namespace

QImage imageFromPixelArt(const char *const *xpm)
{
    const QImage plain = readPlainArt(xpm);
    // Qt's reader gets the same array only when the plain reading failed.
    return plain.isNull() ? QImage(xpm) : plain;
}
