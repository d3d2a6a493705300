/*
 * Turns each change to an open image into a signal, after rebuilding the picture where the pixels,
 * the window or the inversion changed. present() has to come first, because fitting, reorienting
 * and rebuilding dereference source_. Mirroring, flipping and rotating change the source pixels
 * themselves and are also recorded in orientation_, from which showFrame() brings a fresh frame
 * into the same position.
 */
#include "viewer/documents/CImageDoc.h"

#include <algorithm>
#include <cmath>

namespace viewer {
namespace {

constexpr double smallestZoom = 0.05;
constexpr double largestZoom = 5;

} // namespace

CImageDoc::~CImageDoc() {
    // The members of this class are still alive here, but the derived part is gone, so a virtual
    // call from a slot reaches the versions of this class.
    emit closing();
}

void CImageDoc::present(std::unique_ptr<imaging::CImage> firstFrame, const Presentation& presentation) {
    source_ = std::move(firstFrame);
    coding_ = presentation.coding;
    // Without a window in the file, window_ still gets the full range, so that adjustWindowLevel()
    // has a start, while windowed_ stays false and the plain conversion is used.
    window_ = presentation.window.value_or(Window::full(source_->bitsPerChannel()));
    windowed_ = presentation.window.has_value();
    inverted_ = presentation.inverted;
    rebuildDisplayImage(Hint::ImageChanged);
}

int CImageDoc::sourceValue(QPoint pixel) const {
    return coding_.valueOf(std::uint16_t(source_->getPixel(pixel.y(), pixel.x())));
}

void CImageDoc::setSelected(bool selected) {
    selected_ = selected;
    emit updated(Hint::Redraw);
}

QSize CImageDoc::zoomedSize() const {
    return {int(source_->width() * zoom_), int(source_->height() * zoom_)};
}

void CImageDoc::setZoom(double zoom, bool notify) {
    if (smallestZoom < zoom && zoom < largestZoom)
        zoom_ = zoom;
    if (notify)
        emit updated(Hint::ZoomChanged);
}

void CImageDoc::fitToSize(QSize size, bool notify) {
    if (size.isNull() && firstView_)
        size = firstView_->size();
    const double fit =
        std::min(double(size.width()) / source_->width(), double(size.height()) / source_->height());
    // setZoom() refuses the limits themselves, hence the clamp to their nearest neighbours inside.
    // A 4000 x 2000 image in 800 x 600 gets min(0.2, 0.3) = 0.2; a fit of 10 ends just below 5.
    setZoom(std::clamp(fit, std::nextafter(smallestZoom, 1), std::nextafter(largestZoom, 1)), notify);
}

void CImageDoc::addView(QWidget& view) {
    if (!firstView_)
        firstView_ = &view;
}

void CImageDoc::setScrollPosition(QPoint position, bool notify) {
    scrollPosition_ = position;
    if (notify)
        emit updated(Hint::Scrolled);
}

void CImageDoc::setWindowLevel(int level, int width) {
    window_ = {level, std::max(1, width)};
    windowed_ = true;
    rebuildDisplayImage(Hint::Redraw);
}

void CImageDoc::adjustWindowLevel(int levelChange, int widthChange) {
    setWindowLevel(window_.level + levelChange, window_.width + widthChange);
}

void CImageDoc::invertImage() {
    inverted_ = !inverted_;
    rebuildDisplayImage(Hint::ImageChanged);
}

void CImageDoc::mirrorImage() {
    reorient(&imaging::CImage::mirror, &Orientation::mirror);
}

void CImageDoc::flipImage() {
    reorient(&imaging::CImage::flip, &Orientation::flip);
}

void CImageDoc::rotateImageClockwise() {
    reorient(&imaging::CImage::rotateClockwise, &Orientation::rotateClockwise);
}

void CImageDoc::rotateImageCounterClockwise() {
    reorient(&imaging::CImage::rotateCounterClockwise, &Orientation::rotateCounterClockwise);
}

void CImageDoc::showFrame(int index) {
    if (index == currentFrame_)
        return;
    auto frame = frameAt(index);
    // The new frame is oriented before it replaces source_, so an exception up to here leaves the
    // old frame and its index in place.
    orientation_.applyTo(*frame);
    source_ = std::move(frame);
    currentFrame_ = index;
    rebuildDisplayImage(Hint::Redraw);
}

void CImageDoc::reorient(void (imaging::CImage::*operation)(), void (Orientation::*record)()) {
    const Orientation before = orientation_;
    // Taken before the operation, since a quarter turn swaps width and height and the movement
    // starts from the old size.
    const QSize size(source_->width(), source_->height());
    std::invoke(operation, source_);
    std::invoke(record, orientation_);

    const QTransform movement = before.movementTo(orientation_, size);
    for (const auto& shape : shapes_)
        shape->follow(movement);
    emit reoriented(movement);
    rebuildDisplayImage(Hint::ImageChanged);
}

void CImageDoc::rebuildDisplayImage(Hint hint) {
    // The window table already includes the inversion; the other two conversions apply it
    // afterwards.
    if (windowed_)
        display_.buildDisplayImageWindowed(*source_, window_.table(coding_, inverted_));
    else if (source_->bitsPerChannel() > 8)
        display_.buildDisplayImageHighByte(*source_, inverted_);
    else
        display_.buildDisplayImageLowByte(*source_, inverted_);
    emit updated(hint);
}

} // namespace viewer
