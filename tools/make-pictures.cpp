// Draws the pictures of the picture buttons into src/assets. Not part of the
// normal build: build and run it by hand when a picture has to change.
//
//   g++ -std=c++20 -fPIC tools/make-pictures.cpp -o /tmp/make-pictures $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-pictures src/assets

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

#include <functional>

namespace {

const QColor face(0xC0, 0xC0, 0xC0);
const QColor light(0xDF, 0xDF, 0xDF);
const QColor shadow(0x80, 0x80, 0x80);
const QColor ink(0x00, 0x00, 0x00);
const QColor arrowInk(0x00, 0x00, 0x80);

// The raised button of the classic Windows look: white and light grey above
// and to the left, black and dark grey below and to the right.
void drawRaisedButton(QPainter &painter, const QSize &size)
{
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), size), face);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(ink);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
    painter.setPen(light);
    painter.drawLine(1, 1, right - 2, 1);
    painter.drawLine(1, 1, 1, bottom - 2);
    painter.setPen(shadow);
    painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, 1, right - 1, bottom - 1);
}

void drawCaption(QPainter &painter, const QSize &size, const QString &caption, int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2), Qt::AlignCenter, caption);
}

void drawArrow(QPainter &painter, bool pointsLeft)
{
    // A broad arrow across the middle of the 46 x 47 button.
    QPolygonF arrow({{8, 23.5}, {22, 10}, {22, 18}, {37, 18}, {37, 29}, {22, 29}, {22, 37}});
    if (!pointsLeft) {
        for (QPointF &point : arrow)
            point.setX(45 - point.x());
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(arrowInk);
    painter.drawPolygon(arrow);
}

void drawUArrow(QPainter &painter)
{
    // A U open at the top; its right arm ends in an arrow head pointing up.
    QPainterPath u;
    u.moveTo(13, 12);
    u.lineTo(13, 24);
    u.arcTo(QRectF(13, 14, 20, 20), 180, 180);
    u.lineTo(33, 19);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(arrowInk, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(u);
    const QPolygonF head({{33, 8}, {40.5, 19}, {25.5, 19}});
    painter.setPen(QPen(ink, 1));
    painter.setBrush(arrowInk);
    painter.drawPolygon(head);
}

bool save(const QString &folder, const QString &file, const QSize &size,
          const std::function<void(QPainter &)> &draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(face);
    {
        QPainter painter(&image);
        drawRaisedButton(painter, size);
        draw(painter);
    }
    const QString path = QDir(folder).filePath(file);
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make-pictures <assets folder>\n";
        return 2;
    }
    const QString folder = args.at(1);

    const QSize wide(47, 25);
    const QSize small(28, 21);
    const QSize square(46, 47);
    bool ok = true;
    ok &= save(folder, QStringLiteral("main.png"), wide,
               [&](QPainter &p) { drawCaption(p, wide, QStringLiteral("Main"), 12); });
    ok &= save(folder, QStringLiteral("save.png"), wide,
               [&](QPainter &p) { drawCaption(p, wide, QStringLiteral("Save"), 12); });
    ok &= save(folder, QStringLiteral("go.png"), small,
               [&](QPainter &p) { drawCaption(p, small, QStringLiteral("Go"), 11); });
    ok &= save(folder, QStringLiteral("back.png"), square, [](QPainter &p) { drawArrow(p, true); });
    ok &= save(folder, QStringLiteral("forward.png"), square, [](QPainter &p) { drawArrow(p, false); });
    ok &= save(folder, QStringLiteral("reload.png"), square, [](QPainter &p) { drawUArrow(p); });
    return ok ? 0 : 1;
}
