/*
 * Paints stroke drawings at any size and wraps them as icons. An icon's engine keeps only the
 * drawing function and picks the pen colour from mode and state at each paint, so one drawing
 * serves every look; both paint and the cursors end in paintDrawing.
 */
#include "viewer/res/Drawing.h"

#include "viewer/res/Theme.h"

#include <QIconEngine>

namespace viewer {
namespace {

constexpr double strokeWidth = 1.4;

class DrawingEngine : public QIconEngine {
public:
    explicit DrawingEngine(Drawing drawing) : drawing_(drawing) {}

    QIconEngine* clone() const override { return new DrawingEngine(drawing_); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{32, 32}, {128, 128}}; }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override {
        const QColor& enabled = state == QIcon::On ? colour::accent : colour::text;
        paintDrawing(*painter, area, drawing_,
                     drawingPen(mode == QIcon::Disabled ? colour::dimText : enabled));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        // A new pixmap has undefined content, and the strokes cover only part of it.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

private:
    Drawing drawing_;
};

} // namespace

void paintDrawing(QPainter& painter, const QRectF& area, Drawing drawing, const QPen& pen) {
    // Drawings may change pen, brush and transform freely, because restore undoes it all.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    // Maps the 21-unit square to the area. The pen scales too: at 42 pixels the factor is 2 and a
    // stroke of 1.4 becomes 2.8 wide.
    painter.scale(area.width() / drawingSize, area.height() / drawingSize);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    drawing(painter);
    painter.restore();
}

QPen drawingPen(const QColor& colour) {
    return {colour, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QIcon iconOf(Drawing drawing) {
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawingEngine(drawing));
}

} // namespace viewer
