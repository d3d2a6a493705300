/*
 * Drives cine with a timer: each tick shows the next frame of the remembered document, provided it
 * is still the first document of the selected series. The step commands stop the timer first and
 * then show one frame, and both ways go through ShowCineFrame, which turns an index out of range
 * into 0.
 */
#include "viewer/frames/Cine.h"

namespace viewer {
namespace {

void ShowCineFrame(CImageDoc& run, int index) {
    run.showFrame(0 <= index && index < run.frameCount() ? index : 0);
}

} // namespace

Cine::Cine(const CSerieFrameWnd& frame) : frame_(frame) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Cine::OnTimer);
}

CImageDoc* Cine::selectedRun() const {
    const SeriesDocManager* series = frame_.selectedSeries();
    return series ? &series->firstDocument() : nullptr;
}

void Cine::PlayCine() {
    cineSeries_ = selectedRun();
    if (cineSeries_)
        timer_.start(period());
    else
        StopCine();
}

void Cine::StopCine() {
    timer_.stop();
    cineSeries_.clear();
}

void Cine::OnTimer() {
    // The pointer is null once the document is deleted, and differs from selectedRun when the
    // selection has moved to another series.
    if (!cineSeries_ || cineSeries_ != selectedRun()) {
        StopCine();
        return;
    }
    // Restarting begins a new interval, so it is done only when the speed has changed, for example
    // from 83 ms at 12 frames to 40 ms at 25.
    if (timer_.intervalAsDuration() != period())
        timer_.start(period());
    ShowCineFrame(*cineSeries_, cineSeries_->currentFrame() + 1);
}

void Cine::stopAt(int (*frameOf)(const CImageDoc&)) {
    StopCine();
    if (CImageDoc* run = selectedRun())
        ShowCineFrame(*run, frameOf(*run));
}

void Cine::showFirst() {
    stopAt([](const CImageDoc&) { return 0; });
}

void Cine::showPrevious() {
    stopAt([](const CImageDoc& run) { return run.currentFrame() - 1; });
}

void Cine::showNext() {
    stopAt([](const CImageDoc& run) { return run.currentFrame() + 1; });
}

void Cine::showLast() {
    stopAt([](const CImageDoc& run) { return run.frameCount() - 1; });
}

} // namespace viewer
