#pragma once

#include <QToolBar>

class QComboBox;
class QHBoxLayout;

namespace viewer {

/// The bar with the series commands, the list of open series and the speed of cine.
class SerieControls : public QToolBar {
    Q_OBJECT

public:
    SerieControls();

    /// Adds a button for a command, at the end of the row.
    void addButton(QAction* command);
    void addGap();

    /// One item for each open series, so that an item's position is the index of its series.
    QComboBox& seriesList() const { return *seriesList_; }

signals:
    void cineSpeedChanged(int framesPerSecond);

private:
    QWidget* createSpeedSlider();

    QHBoxLayout* buttons_;
    QComboBox* seriesList_;
};

} // namespace viewer
