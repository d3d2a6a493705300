#pragma once

#include "viewer/series/Pane.h"

#include <QSize>

#include <array>
#include <vector>

namespace viewer {

struct Grid {
    int columns = 1;
    int rows = 1;

    bool operator==(const Grid&) const = default;
};

/// How the desktop is divided into monitors, and each monitor into panes. It is kept in the section
/// "Monitors" of the profile.
struct MonitorLayout {
    static constexpr int maxMonitors = 4;
    static constexpr int maxPanesPerSide = 16;

    Grid monitors;
    std::array<Grid, maxMonitors> paneGrids; ///< monitors are numbered down each column first

    /// A pane count that is missing or 0 is read as 1; everything else is taken as it stands.
    static MonitorLayout fromProfile();
    void writeToProfile() const;

    /// The panes of a workspace of that size, ordered by monitor column, monitor row, pane column and
    /// pane row. There is always at least one.
    std::vector<Pane> panes(QSize area) const;
};

} // namespace viewer
