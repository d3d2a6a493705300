#pragma once

#include "viewer/series/Pane.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;

namespace viewer {

/// Asks in which pane a new series is to open.
class CSelectPaneDlg : public QDialog {
    Q_OBJECT

public:
    CSelectPaneDlg(const std::vector<Pane>& panes, QWidget* parent);

    /// The index of the chosen pane, if a line is selected.
    std::optional<int> selection() const;

private:
    QListWidget* list_;
};

} // namespace viewer
