#pragma once

#include <QRect>

#include <vector>

namespace viewer {

class SeriesDocManager;

/// A part of a monitor. It holds any number of series, and shows one image window at a time.
struct Pane {
    int monitorColumn = 0;
    int monitorRow = 0;
    int paneColumn = 0; ///< within the monitor
    int paneRow = 0;
    QRect rect; ///< in the workspace below the bars

    std::vector<SeriesDocManager*> seriesList; ///< in the order of opening
    int firstShownSeries = 0;                  ///< a position in seriesList

    /// The size that a newly fitted image may fill.
    QSize imageArea() const;

    /// Null if the pane is empty.
    const SeriesDocManager* shownSeries() const;
    /// Makes one of the pane's series the one that is shown.
    void bringForward(const SeriesDocManager& series);

    /// Takes a series out. The one that was shown stays so; if it is this one, a neighbour follows it.
    void remove(const SeriesDocManager& series);

    /// Puts the image window that is to be shown into `rect`, and hides the others. A hidden image loses
    /// its selection, so that no command reaches what cannot be seen.
    void placeWindows() const;
};

} // namespace viewer
