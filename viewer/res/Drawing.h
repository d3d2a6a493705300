#pragma once

#include <QIcon>
#include <QPainter>

namespace viewer {

/// The side of the square that a drawing fills, which is also the size of a toolbar picture.
inline constexpr int drawingSize = 21;

/// A picture made of strokes, and so sharp at any size. The painter arrives with a round pen in the
/// colour of the moment and without a brush.
using Drawing = void (*)(QPainter&);

/// Paints the drawing so that it fills `area`.
void paintDrawing(QPainter& painter, const QRectF& area, Drawing drawing, const QPen& pen);

/// The pen that drawings start with.
QPen drawingPen(const QColor& colour);

/// An icon that follows the theme: dim when disabled, and in the accent colour when checked.
QIcon iconOf(Drawing drawing);

} // namespace viewer
