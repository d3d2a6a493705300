#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QStringList>

class QPainter;

namespace viewer {

/// Lines of text that are drawn over an image, one below the other from the top left corner of the first.
///
/// They stand as far apart as the font's line spacing, and further where a line's own marks above its
/// capitals (Ö, İ) or its tails reach beyond the font's ascent or descent, or its characters come from
/// another font, so that no line covers any part of the next.
class TextLines {
public:
    TextLines(const QFont& font, QPoint corner, QStringList lines);

    qsizetype size() const { return lines_.size(); }
    QPoint baseline(qsizetype line) const { return baselines_.at(line); }
    /// The first row below the last line.
    int bottom() const { return bottom_; }

    /// Draw with the painter's pen, `shift` away from their places.
    void draw(QPainter& painter, QPoint shift = {}) const;
    void drawLine(QPainter& painter, qsizetype line, QPoint shift = {}) const;

private:
    QFont font_;
    QStringList lines_;
    QList<QPoint> baselines_;
    int bottom_;
};

} // namespace viewer
