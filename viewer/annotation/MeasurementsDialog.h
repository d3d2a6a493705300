#pragma once

#include "viewer/annotation/PixelStatistics.h"

#include <QFrame>

#include <cstdint>

class QFormLayout;
class QLineEdit;

namespace viewer {

/// The panel of figures inside the annotation view. It starts in the top right corner, and can be dragged
/// off whatever it hides.
class MeasurementsDialog : public QFrame {
    Q_OBJECT

public:
    explicit MeasurementsDialog(QWidget& view);

    void showRulerLength(std::int64_t length);
    void showArea(std::int64_t area, const PixelStatistics& statistics);

    /// Keeps the panel's distance from the view's top right corner, as far as it stays in sight.
    void place();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLineEdit* addField(const char* label);

    QFormLayout* fields_;
    QLineEdit* rulerLength_ = addField("Ruler Length:");
    QLineEdit* area_ = addField("Area:");
    QLineEdit* minimum_ = addField("Min:");
    QLineEdit* maximum_ = addField("Max:");
    QLineEdit* mean_ = addField("Mean:");
    QLineEdit* stdDev_ = addField("StdDev:");

    QPoint fromCorner_;
    QPoint grip_;
};

} // namespace viewer
