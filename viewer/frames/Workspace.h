#pragma once

#include "viewer/series/Pane.h"

#include <QWidget>

#include <vector>

namespace viewer {

/// The area below the bars: the parent of the image windows, and the outline of the empty panes.
class Workspace : public QWidget {
    Q_OBJECT

public:
    explicit Workspace(const std::vector<Pane>& panes) : panes_(panes) {}

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { emit resized(); }

private:
    const std::vector<Pane>& panes_;
};

} // namespace viewer
