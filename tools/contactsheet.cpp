#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>

// Renders every picture of the program side by side, once at 1x and once at
// 2x, so that anyone can look at the whole set without starting the program.
// SVG pictures are drawn afresh for each scale, as the program does on a
// scaled desktop; the pixel-art icon is enlarged pixel by pixel.

namespace {

constexpr int margin = 12;
// The picture display shows pictures unscaled from its top-left corner and
// cuts off whatever lies beyond its inner area; the sheet marks that edge.
constexpr QSize displayArea(125, 109);
constexpr int captionHeight = 18;
const QColor sheetBackground(200, 200, 200);

QImage renderPicture(const QString &path, int scale)
{
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
        return image;
    }
    const QImage image(path);
    if (image.isNull())
        return {};
    QImage scaled = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(scale);
    return scaled;
}

// The icon is pixel art with a transparent surround: a checkerboard behind
// it shows where the surround is.
void drawCheckerboard(QPainter &painter, const QRect &area)
{
    const int cell = 4;
    for (int y = area.top(); y <= area.bottom(); y += cell)
        for (int x = area.left(); x <= area.right(); x += cell) {
            const bool dark = ((x - area.left()) / cell + (y - area.top()) / cell) % 2;
            painter.fillRect(QRect(x, y, cell, cell).intersected(area),
                             dark ? QColor(170, 170, 170) : QColor(230, 230, 230));
        }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        err << "usage: contactsheet OUTPUT.png PICTURE...\n";
        return 2;
    }
    const QString output = args.at(1);
    const QStringList pictures = args.mid(2);

    struct Tile {
        QString caption;
        QImage image;
        int scale;
    };
    QList<QList<Tile>> rows;
    for (const int scale : {1, 2}) {
        QList<Tile> row;
        for (const QString &path : pictures) {
            const QImage image = renderPicture(path, scale);
            if (image.isNull()) {
                err << "cannot read " << path << "\n";
                return 1;
            }
            row.append({QStringLiteral("%1 %2x").arg(QFileInfo(path).fileName()).arg(scale), image, scale});
        }
        rows.append(row);
    }

    // Tiles sit at physical pixel positions; each image is drawn 1:1 onto
    // the sheet so that the 2x row shows the real 2x pixels.
    int width = margin;
    QList<int> columnWidths;
    for (int i = 0; i < pictures.size(); ++i) {
        int columnWidth = 0;
        for (const auto &row : rows)
            columnWidth = std::max(columnWidth, row.at(i).image.width());
        columnWidth = std::max(columnWidth, 90);
        columnWidths.append(columnWidth);
        width += columnWidth + margin;
    }
    int height = margin;
    QList<int> rowHeights;
    for (const auto &row : rows) {
        int rowHeight = 0;
        for (const Tile &tile : row)
            rowHeight = std::max(rowHeight, tile.image.height());
        rowHeights.append(rowHeight);
        height += rowHeight + captionHeight + margin;
    }

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(sheetBackground);
    QPainter painter(&sheet);
    QFont captionFont(QStringLiteral("Liberation Sans"));
    captionFont.setPixelSize(10);
    painter.setFont(captionFont);
    int y = margin;
    for (int r = 0; r < rows.size(); ++r) {
        int x = margin;
        for (int i = 0; i < rows.at(r).size(); ++i) {
            const Tile &tile = rows.at(r).at(i);
            QImage image = tile.image;
            image.setDevicePixelRatio(1);
            const QRect area(QPoint(x, y), image.size());
            drawCheckerboard(painter, area);
            painter.drawImage(area.topLeft(), image);
            const QSize visible = displayArea * tile.scale;
            if (image.width() > visible.width() || image.height() > visible.height()) {
                painter.setPen(QPen(QColor(255, 0, 160), 1, Qt::DashLine));
                painter.drawRect(QRect(area.topLeft(), visible).adjusted(0, 0, -1, -1));
            }
            painter.setPen(Qt::black);
            painter.drawText(QRect(x, y + rowHeights.at(r) + 2, columnWidths.at(i), captionHeight),
                             Qt::AlignLeft | Qt::AlignTop, tile.caption);
            x += columnWidths.at(i) + margin;
        }
        y += rowHeights.at(r) + captionHeight + margin;
    }
    painter.end();
    if (!sheet.save(output)) {
        err << "cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
