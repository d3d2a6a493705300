#pragma once

#include "viewer/frames/CSerieFrameWnd.h"

#include <QPointer>
#include <QTimer>

namespace viewer {

/// Plays, or steps through, the frames of the first series that has a selected image. It stops by itself
/// when that series is closed or the selection leaves it.
class Cine : public QObject {
    Q_OBJECT

public:
    static constexpr int slowest = 1; ///< frames a second
    static constexpr int fastest = 25;
    static constexpr int usualSpeed = 12;

    explicit Cine(const CSerieFrameWnd& frame);

    void PlayCine();
    void StopCine();
    bool isPlaying() const { return timer_.isActive(); }

    /// Takes effect after the next frame.
    void setSpeed(int framesPerSecond) { framesPerSecond_ = framesPerSecond; }
    std::chrono::milliseconds period() const { return std::chrono::milliseconds(1000 / framesPerSecond_); }

    /// Each of these also stops. The step after the last frame, and the one before the first, show the first.
    void showFirst();
    void showPrevious();
    void showNext();
    void showLast();

private:
    CImageDoc* selectedRun() const;
    void stopAt(int (*frameOf)(const CImageDoc&));
    void OnTimer();

    const CSerieFrameWnd& frame_;
    QTimer timer_;
    QPointer<CImageDoc> cineSeries_; ///< the first document of the series that plays
    int framesPerSecond_ = usualSpeed;
};

} // namespace viewer
