/*
 * Shows read-only figures in a panel that floats over the view. Its place is kept as an offset
 * from the view's top right corner, so resizing the view and dragging the panel both end in
 * place(), which limits the offset and moves the panel.
 */
#include "viewer/annotation/MeasurementsDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace viewer {
namespace {

constexpr int margin = 8;
constexpr int spacing = 4;
constexpr int fieldWidth = 84;

/// With two decimals at most.
QString figure(double value) {
    // Rounds to hundredths, then prints no more digits than needed: 12.3456 gives "12.35", and 3
    // gives "3".
    return QString::number(double(std::llround(value * 100)) / 100, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// The form layout must exist before the fields, whose initialisers add rows to it; its declaration
// ahead of them ensures that.
MeasurementsDialog::MeasurementsDialog(QWidget& view) : QFrame(&view), fields_(new QFormLayout) {
    setObjectName("floatingPanel");
    // The panel does not handle releases, so without this they would pass to the view beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);

    auto* caption = new QLabel("Measurements");
    caption->setObjectName("caption");
    fields_->setContentsMargins(margin, spacing, margin, margin);
    fields_->setVerticalSpacing(spacing);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(caption);
    column->addLayout(fields_);
    // No layout manages the panel within the view, so it has to take its size itself.
    adjustSize();
}

QLineEdit* MeasurementsDialog::addField(const char* label) {
    auto* field = new QLineEdit("0");
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(fieldWidth);
    fields_->addRow(label, field);
    return field;
}

void MeasurementsDialog::showRulerLength(std::int64_t length) {
    rulerLength_->setText(QString::number(length));
}

void MeasurementsDialog::showArea(std::int64_t area, const PixelStatistics& statistics) {
    // Drops the sign, so that -600 is shown as 600.
    area_->setText(QString::number(std::abs(area)));
    minimum_->setText(figure(statistics.minimum));
    maximum_->setText(figure(statistics.maximum));
    mean_->setText(figure(statistics.mean));
    stdDev_->setText(figure(statistics.stdDev));
}

void MeasurementsDialog::place() {
    // Room is 0 where the view is smaller than the panel, which keeps the clamp limits in order.
    const QSize room = (parentWidget()->size() - size()).expandedTo({0, 0});
    // The x offset is 0 or negative. With room for 650 x 400, an offset of (-700, 50) becomes
    // (-650, 50), and the panel moves to (0, 50).
    fromCorner_ = {std::clamp(fromCorner_.x(), -room.width(), 0),
                   std::clamp(fromCorner_.y(), 0, room.height())};
    move(QPoint(room.width(), 0) + fromCorner_);
}

void MeasurementsDialog::mousePressEvent(QMouseEvent* event) {
    grip_ = event->pos();
}

void MeasurementsDialog::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        // Positions are relative to the panel, which moves along, so the difference from the grip
        // is just the step still to make.
        fromCorner_ += event->pos() - grip_;
        place();
    }
}

} // namespace viewer
