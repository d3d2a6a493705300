#pragma once

#include "viewer/series/MonitorLayout.h"
#include "viewer/series/SeriesDocManager.h"

#include <QMainWindow>

#include <memory>
#include <vector>

namespace viewer {

/// A window that holds the open series and arranges them in panes. The commands are CMainFrame's.
class CSerieFrameWnd : public QMainWindow {
    Q_OBJECT

public:
    using SeriesList = std::vector<std::unique_ptr<SeriesDocManager>>;

    /// In the order of opening.
    const SeriesList& series() const { return series_; }
    /// Empty until they are first needed.
    const std::vector<Pane>& panes() const { return panes_; }

    /// The position of a series in series(), or -1 for none.
    int indexOf(const SeriesDocManager* series) const;

    std::vector<CImageDoc*> selectedDocuments() const;
    /// The first series that has a selected image, or null.
    const SeriesDocManager* selectedSeries() const;

    /// Selects the document and, unless `add` is set, no other.
    void SelectDocument(CImageDoc& document, bool add);

    /// Builds the panes from the profile and fits every image to its own. A series whose pane is gone
    /// moves to the last. What was shown stays so; where panes merge, a selected series comes first.
    void BuildPaneLayout();

signals:
    /// An image of the series took a click. Nothing is brought forward for it.
    void seriesClicked(int index);

protected:
    CSerieFrameWnd();

    /// Builds the panes unless they exist.
    void requirePanes();

    /// Takes in a series that has opened at least one file, and shows it, selected, in its pane.
    void addSeries(std::unique_ptr<SeriesDocManager> added);
    void removeSeries(int index);
    /// Shows a series in its pane and selects its first image.
    void showSeries(int index);

    /// The tool of every image window, and of those to come.
    void setTool(Tool tool);

    /// Puts the image windows where their panes want them.
    void RecalcLayout();

private:
    void AssignSeriesToPanes();
    void fitToPane(const SeriesDocManager& series) const;
    void resizePanes();

    SeriesList series_;
    MonitorLayout monitorLayout_;
    std::vector<Pane> panes_;
    Tool tool_ = Tool::Select;
};

} // namespace viewer
