/*
 * Draws the program's pictures as strokes and filled shapes, in the units of a square with side
 * drawingSize. Most take the colour from the pen they are given, and the helpers at the top share
 * out the common shapes. Some pictures are made from others by mirroring or swapping axes, so a
 * change to one also alters its counterpart. Pens and transforms are often left changed, which
 * relies on the caller to restore the painter, as paintDrawing does.
 */
#include "viewer/res/Pictures.h"

#include "viewer/res/Drawing.h"
#include "viewer/res/Theme.h"

#include <QPainterPath>

namespace viewer::picture {
namespace {

using Points = std::initializer_list<QPointF>;

constexpr QPointF centre{drawingSize / 2.0, drawingSize / 2.0};

void line(QPainter& painter, Points points) {
    painter.drawPolyline(points.begin(), int(points.size()));
}

void outline(QPainter& painter, Points points) {
    painter.drawPolygon(points.begin(), int(points.size()));
}

// Fills with the pen's colour and then removes the brush, so that shapes drawn afterwards are
// hollow again.
void solid(QPainter& painter, Points points) {
    painter.setBrush(painter.pen().color());
    outline(painter, points);
    painter.setBrush(Qt::NoBrush);
}

void mirrored(QPainter& painter, Drawing drawing) {
    // Together the two steps map x to 21 - x, so 3.5 lands on 17.5. The transform stays in force,
    // and anything drawn after this call would be mirrored as well.
    painter.translate(drawingSize, 0);
    painter.scale(-1, 1);
    drawing(painter);
}

void grid(QPainter& painter, int cells) {
    constexpr double start = 2.5;
    constexpr double side = 16;
    // A line of width 1 centred on a half coordinate fills exactly one pixel at the natural size,
    // which keeps the grid crisp.
    painter.setPen(QPen(painter.pen().color(), 1));
    painter.drawRoundedRect(QRectF(start, start, side, side), 1.5, 1.5);
    for (int i = 1; i < cells; ++i) {
        // Two cells give one divider at 2.5 + 16 / 2 = 10.5; four give 6.5, 10.5 and 14.5. With
        // one cell the loop does not run and only the frame is drawn.
        const double at = start + side * i / cells;
        line(painter, {{at, start + 0.5}, {at, start + side - 0.5}});
        line(painter, {{start + 0.5, at}, {start + side - 0.5, at}});
    }
}

/// A hand whose four finger tips are at the given heights.
void hand(QPainter& painter, std::initializer_list<double> tips, QPointF thumb) {
    constexpr double fingerWidth = 3;
    constexpr double knuckles = 10;
    double x = 6.5;
    // The path starts at the left edge of the palm. Four fingers of width 3 take x from 6.5 to
    // 18.5, and the curves after the loop lead round the palm and the thumb back to the start.
    QPainterPath path({x, 13});
    for (double tip : tips) {
        path.lineTo(x, tip + fingerWidth / 2);
        // Half a circle from the left side over the top to the right rounds the finger tip. Arc
        // angles count anticlockwise from the right, so the negative sweep runs clockwise.
        path.arcTo(x, tip, fingerWidth, fingerWidth, 180, -180);
        x += fingerWidth;
        path.lineTo(x, knuckles);
    }
    path.lineTo(x, 13.5);
    path.cubicTo(x, 17.5, 16, 19.5, 12.5, 19.5);
    path.cubicTo(8, 19.5, 7, 18.5, thumb.x(), thumb.y() + 2);
    path.cubicTo(thumb + QPointF(-1.2, 0.2), thumb + QPointF(0.6, -1.4), thumb + QPointF(2, 0));
    path.closeSubpath();
    painter.drawPath(path);
}

} // namespace

void application(QPainter& painter) {
    // Unlike the toolbar pictures, this one sets its own colours and ignores the pen it is given.
    // The filled background has to come first, or it would cover the arc and the letter strokes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::field);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 20, 20), 4.5, 4.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour::accent, 1.1, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arcs in sixteenths of a degree. This one runs from 25 to 335 degrees and leaves
    // a gap of 50 on the right.
    painter.drawArc(QRectF(3, 3, 15, 15), 25 * 16, 310 * 16);
    painter.setPen(drawingPen(colour::text));
    line(painter, {{8.2, 7}, {8.2, 14}});
    line(painter, {{13, 7}, {9.6, 10.5}, {13, 14}});
}

void negative(QPainter& painter) {
    const QRectF disc(2.5, 2.5, 16, 16);
    painter.drawEllipse(disc);
    painter.setBrush(painter.pen().color());
    // From the bottom, 180 degrees anticlockwise, the chord closes off the right half of the disc,
    // which is filled.
    painter.drawChord(disc, -90 * 16, 180 * 16);
}

void mirror(QPainter& painter) {
    // The two triangles mirror each other about x = 10.5: 7.5 and 13.5 add up to 21, as do 2 and
    // 19.
    outline(painter, {{7.5, 5}, {7.5, 16}, {2, 16}});
    solid(painter, {{13.5, 5}, {13.5, 16}, {19, 16}});
    painter.setPen(QPen(painter.pen().color(), 1, Qt::DotLine, Qt::SquareCap));
    line(painter, {{10.5, 1.5}, {10.5, 20}});
}

void flip(QPainter& painter) {
    // The matrix swaps x and y, so the upright axis of the mirror picture becomes a level one:
    // (10.5, 1.5) goes to (1.5, 10.5). The true argument combines it with the scaling already set
    // instead of replacing that.
    painter.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    mirror(painter);
}

void rotateClockwise(QPainter& painter) {
    painter.drawArc(QRectF(3.5, 4, 14, 14), 35 * 16, 300 * 16);
    // The arrowhead sits at the upper end of the arc, beside the 60 degrees left open on the
    // right.
    solid(painter, {{17.6, 4}, {17.6, 8.4}, {13.2, 8.4}});
}

void rotateCounterClockwise(QPainter& painter) {
    mirrored(painter, rotateClockwise);
}

void histogram(QPainter& painter) {
    int x = 3;
    for (int height : {4, 10, 14, 8, 5}) {
        // All bars end at y = 17, so a taller one starts higher: height 14 starts at 3. Each is 2
        // wide and the step is 3, which leaves a gap of 1.
        painter.fillRect(x, 17 - height, 2, height, painter.pen().color());
        x += 3;
    }
    painter.fillRect(2, 18, 16, 1, painter.pen().color());
}

void arrowLeft(QPainter& painter) {
    mirrored(painter, arrowRight);
}

void arrowRight(QPainter& painter) {
    line(painter, {{3.5, 10.5}, {17.5, 10.5}});
    line(painter, {{12, 5}, {17.5, 10.5}, {12, 16}});
}

void pointer(QPainter& painter) {
    outline(painter,
            {{5.5, 2.5}, {5.5, 16.5}, {9, 13.4}, {11.4, 18.7}, {13.8, 17.6}, {11.5, 12.5}, {16, 12.3}});
}

void openHand(QPainter& painter) {
    hand(painter, {3, 1.5, 2.5, 5}, {2.6, 11});
}

void closedHand(QPainter& painter) {
    hand(painter, {6.5, 5.8, 6.3, 7.3}, {3.8, 11.5});
}

void zoom(QPainter& painter) {
    // The lens is centred on 8.5, 8.5, and so is the plus sign drawn into it; moving one means
    // moving the other, and the cursor hot spots too.
    magnifier(painter);
    line(painter, {{5.8, 8.5}, {11.2, 8.5}});
    line(painter, {{8.5, 5.8}, {8.5, 11.2}});
}

void magnifier(QPainter& painter) {
    painter.drawEllipse(QPointF(8.5, 8.5), 6, 6);
    line(painter, {{13, 13}, {18.5, 18.5}});
}

void oneByOne(QPainter& painter) {
    grid(painter, 1);
}

void twoByTwo(QPainter& painter) {
    grid(painter, 2);
}

void fourByFour(QPainter& painter) {
    grid(painter, 4);
}

void printer(QPainter& painter) {
    line(painter, {{5.5, 7.5}, {5.5, 2.5}, {15.5, 2.5}, {15.5, 7.5}});
    line(painter, {{5.5, 15.5}, {2.5, 15.5}, {2.5, 7.5}, {18.5, 7.5}, {18.5, 15.5}, {15.5, 15.5}});
    painter.drawRect(QRectF(5.5, 12.5, 10, 6));
}

void monitors(QPainter& painter) {
    painter.drawRoundedRect(QRectF(1.5, 2.5, 18, 12), 1.5, 1.5);
    line(painter, {{6.5, 18.5}, {14.5, 18.5}});
    painter.setPen(QPen(painter.pen().color(), 1));
    line(painter, {{10.5, 3}, {10.5, 18}});
    line(painter, {{2, 8.5}, {19, 8.5}});
}

void firstFrame(QPainter& painter) {
    mirrored(painter, lastFrame);
}

void previousFrame(QPainter& painter) {
    mirrored(painter, nextFrame);
}

void stop(QPainter& painter) {
    // drawRect fills with the current brush, which drawings are not given, so it is set here.
    painter.setBrush(painter.pen().color());
    painter.drawRect(QRectF(centre - QPointF(4.8, 4.8), centre + QPointF(4.8, 4.8)));
}

void play(QPainter& painter) {
    solid(painter, {{6.5, 4}, {17, 10.5}, {6.5, 17}});
}

void nextFrame(QPainter& painter) {
    line(painter, {{5.5, 6}, {5.5, 15}});
    solid(painter, {{9.5, 6}, {16, 10.5}, {9.5, 15}});
}

void lastFrame(QPainter& painter) {
    solid(painter, {{3.5, 6.5}, {8.5, 10.5}, {3.5, 14.5}});
    solid(painter, {{10, 6.5}, {15, 10.5}, {10, 14.5}});
    line(painter, {{17.5, 6}, {17.5, 15}});
}

void eraser(QPainter& painter) {
    outline(painter, {{12.5, 3}, {18.5, 9}, {10, 17.5}, {6, 17.5}, {2, 13.5}});
    solid(painter, {{12.5, 3}, {18.5, 9}, {13, 14.5}, {7, 8.5}});
    line(painter, {{10, 17.5}, {18, 17.5}});
}

void letter(QPainter& painter) {
    line(painter, {{4.5, 17.5}, {10.5, 3}, {16.5, 17.5}});
    line(painter, {{6.8, 12.5}, {14.2, 12.5}});
}

void ruler(QPainter& painter) {
    outline(painter, {{1.5, 14.5}, {14.5, 1.5}, {19.5, 6.5}, {6.5, 19.5}});
    painter.setPen(QPen(painter.pen().color(), 1));
    // The ticks start at the quarter points of the upper left edge, where x + y = 16, and run at
    // right angles to it halfway across the ruler.
    for (QPointF tick : {QPointF(4.75, 11.25), {8, 8}, {11.25, 4.75}})
        line(painter, {tick, tick + QPointF(2.5, 2.5)});
}

void ellipse(QPainter& painter) {
    painter.drawEllipse(centre, 8, 6);
}

void rectangle(QPainter& painter) {
    painter.drawRect(QRectF(2.5, 4.5, 16, 12));
}

void polygon(QPainter& painter) {
    outline(painter, {{2.5, 8}, {9, 3}, {18.5, 5.5}, {13.5, 11}, {16.5, 17.5}, {5.5, 17.5}});
}

void selectionMarker(QPainter& painter) {
    // Saves and restores the painter itself and sets every property it needs, so it can also be
    // called without paintDrawing. Its area is 23 by 12, not the usual square.
    painter.save();
    painter.fillRect(0, 0, 23, 12, Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour::selectionMarker, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(6, 6), 3, 3);
    line(painter, {{10, 6}, {21, 6}, {21, 9}});
    line(painter, {{17, 6}, {17, 9}});
    painter.restore();
}

} // namespace viewer::picture
