#pragma once

#include <QMainWindow>

namespace viewer {

class CAnnoView;
class CImageDoc;
class SeriesDocManager;

/// The annotation window: a toolbar of drawing tools over one image. It deletes itself when it is closed,
/// and closes with the series that it shows.
class CAnnoFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CAnnoFrame(QWidget* parent);

    /// Shows the first image of the series with its marks, and brings the window to the front, whether it
    /// was open, minimised or hidden.
    void open(const SeriesDocManager& annotatedSeries);

private:
    void createView(CImageDoc& image);
    void createToolBar(CAnnoView& view);

    QToolBar* annotationToolBar_ = nullptr;
};

} // namespace viewer
