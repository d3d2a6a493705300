/*
 * Reads and writes the division of the desktop as numbers in the profile, and turns it into pane
 * rectangles for a given workspace. The stored counts are kept raw in the layout; panes() limits
 * them only when it cuts the workspace into monitors and each monitor into panes.
 */
#include "viewer/series/MonitorLayout.h"

#include <QSettings>

#include <algorithm>
#include <sstream>

namespace viewer {
namespace {

constexpr char columnsKey[] = "Monitors/NumMonitorsX";
constexpr char rowsKey[] = "Monitors/NumMonitorsY";

// Keys count from 1 while the array counts from 0, so monitor 0 is stored under
// PaneConfigForMonitor1.
QString paneKey(int monitor) {
    return QString("Monitors/PaneConfigForMonitor%1").arg(monitor + 1);
}

Grid parsePaneGrid(const QString& text) {
    int columns = 0;
    int rows = 0;
    // The zeros above matter: at the end of the text an extraction leaves its variable untouched.
    // "3" thus gives 3 columns and, through the 0, 1 row.
    std::istringstream(text.toStdString()) >> columns >> rows;
    return {columns == 0 ? 1 : columns, rows == 0 ? 1 : rows};
}

/// The profile can be edited by hand, so a count may be anything. A negative one gives no panes.
int usablePaneCount(int count) {
    // For example, 0 becomes 1, 40 becomes 16 and -2 becomes 0.
    return count == 0 ? 1 : std::clamp(count, 0, MonitorLayout::maxPanesPerSide);
}

/// The remainder of the division stays empty at the right and at the bottom.
QRect cellOf(const QRect& area, Grid grid, int column, int row) {
    // A width of 1000 in 3 columns gives cells of 333, starting at 0, 333 and 666, with one pixel
    // left over. Neither count may be 0 here.
    const QSize size(area.width() / grid.columns, area.height() / grid.rows);
    return {area.topLeft() + QPoint(column * size.width(), row * size.height()), size};
}

void appendPanes(std::vector<Pane>& panes, const Pane& monitor, Grid wanted) {
    const Grid grid{usablePaneCount(wanted.columns), usablePaneCount(wanted.rows)};
    // With a count of 0 the inner body never runs, so cellOf() does not divide by zero.
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            // The copy carries over the monitor's column and row; only the pane's own position and
            // rectangle are replaced.
            Pane& pane = panes.emplace_back(monitor);
            pane.paneColumn = column;
            pane.paneRow = row;
            pane.rect = cellOf(monitor.rect, grid, column, row);
        }
    }
}

} // namespace

MonitorLayout MonitorLayout::fromProfile() {
    const QSettings profile;
    MonitorLayout layout;
    layout.monitors = {profile.value(columnsKey, 1).toInt(), profile.value(rowsKey, 1).toInt()};
    for (int monitor = 0; monitor < maxMonitors; ++monitor)
        layout.paneGrids[monitor] = parsePaneGrid(profile.value(paneKey(monitor)).toString());
    return layout;
}

void MonitorLayout::writeToProfile() const {
    QSettings profile;
    profile.setValue(columnsKey, monitors.columns);
    profile.setValue(rowsKey, monitors.rows);
    for (int monitor = 0; monitor < maxMonitors; ++monitor) {
        const Grid& grid = paneGrids[monitor];
        profile.setValue(paneKey(monitor), QString("%1 %2").arg(grid.columns).arg(grid.rows));
    }
}

std::vector<Pane> MonitorLayout::panes(QSize area) const {
    const QRect workspace({0, 0}, area);
    // At least one monitor each way keeps the divisions below valid.
    const Grid grid{std::clamp(monitors.columns, 1, maxPanesPerSide),
                    std::clamp(monitors.rows, 1, maxPanesPerSide)};

    std::vector<Pane> result;
    for (int number = 0; number < grid.columns * grid.rows; ++number) {
        Pane monitor;
        // Numbers run down each column first: in a 2 by 2 grid, number 1 is column 0, row 1, and
        // number 2 is column 1, row 0.
        monitor.monitorColumn = number / grid.rows;
        monitor.monitorRow = number % grid.rows;
        monitor.rect = cellOf(workspace, grid, monitor.monitorColumn, monitor.monitorRow);
        // Monitors beyond the four with a stored grid get a single pane.
        appendPanes(result, monitor, number < maxMonitors ? paneGrids[number] : Grid{});
    }
    // This happens when negative counts leave every monitor without panes.
    if (result.empty())
        result.emplace_back().rect = workspace;
    return result;
}

} // namespace viewer
