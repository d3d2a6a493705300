/*
 * The constructor fixes a baseline for each line, and drawing only adds a shift to it.
 */
#include "viewer/views/TextLines.h"

#include <QFontMetrics>
#include <QPainter>

namespace viewer {

TextLines::TextLines(const QFont& font, QPoint corner, QStringList lines)
    : font_(font), lines_(std::move(lines)) {
    const QFontMetrics metrics(font_);
    int top = corner.y();
    for (const QString& line : lines_) {
        // What the characters really cover, whichever font draws them.
        const QRect ink = metrics.boundingRect(line);
        // With an ascent of 12, ink reaching 15 above the baseline and a top of 10, the baseline
        // lands on 25 instead of 22.
        const int baseline = top + std::max(metrics.ascent(), -ink.top());
        baselines_.push_back({corner.x(), baseline});
        // QRect's bottom() is the last row inside, hence the added 1.
        top = baseline + std::max(metrics.descent(), ink.bottom() + 1) + metrics.leading();
    }
    bottom_ = top;
}

void TextLines::draw(QPainter& painter, QPoint shift) const {
    for (qsizetype line = 0; line < size(); ++line)
        drawLine(painter, line, shift);
}

void TextLines::drawLine(QPainter& painter, qsizetype line, QPoint shift) const {
    painter.setFont(font_);
    painter.drawText(baselines_.at(line) + shift, lines_.at(line));
}

} // namespace viewer
