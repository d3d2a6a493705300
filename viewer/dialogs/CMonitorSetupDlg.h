#pragma once

#include "viewer/series/MonitorLayout.h"

#include <QDialog>

#include <array>

namespace viewer {

class IntegerEdit;

/// Edits the monitor layout of the profile.
class CMonitorSetupDlg : public QDialog {
    Q_OBJECT

public:
    explicit CMonitorSetupDlg(QWidget* parent);

    /// Writes the profile and closes, unless a pane count is refused.
    void accept() override;

private:
    using Edits = std::array<IntegerEdit*, MonitorLayout::maxMonitors>;

    QWidget* createMonitorGroup();
    QWidget* createPaneGroup();
    bool readPaneCounts(const Edits& edits, int Grid::*count);

    MonitorLayout layout_ = MonitorLayout::fromProfile();
    Edits paneColumns_{};
    Edits paneRows_{};
};

} // namespace viewer
