#pragma once

#include <QMainWindow>

namespace viewer {

class CAnnoView;
class SeriesDocManager;

/// The annotation window: a toolbar of drawing tools over one image. It deletes itself when it is closed,
/// and closes with its series.
class CAnnoFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CAnnoFrame(QWidget* parent);

    /// Brings the window to the front. It shows the first image of the series that it was first given.
    void open(const SeriesDocManager& annotatedSeries);

private:
    void createView(const SeriesDocManager& annotatedSeries);
    void createToolBar(CAnnoView& view);
};

} // namespace viewer
