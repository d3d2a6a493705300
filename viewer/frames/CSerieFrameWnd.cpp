/*
 * Owns the open series and spreads them over the panes. Each series carries a pane number, and
 * each pane lists plain pointers to its series, so these lists are rebuilt or trimmed whenever
 * series_ or panes_ changes. Adding, removing, showing and rebuilding all end in RecalcLayout,
 * which moves the windows. Panes must exist before series are assigned, which addSeries ensures
 * through requirePanes.
 */
#include "viewer/frames/CSerieFrameWnd.h"

#include "viewer/frames/Workspace.h"

#include <algorithm>
#include <functional>

namespace viewer {

CSerieFrameWnd::CSerieFrameWnd() {
    // The workspace keeps a reference to panes_, so later changes to the vector show at its next
    // repaint.
    auto* workspace = new Workspace(panes_);
    connect(workspace, &Workspace::resized, this, &CSerieFrameWnd::resizePanes);
    setCentralWidget(workspace);
}

int CSerieFrameWnd::indexOf(const SeriesDocManager* series) const {
    const auto found = std::ranges::find(series_, series, &SeriesList::value_type::get);
    return found == series_.end() ? -1 : int(found - series_.begin());
}

std::vector<CImageDoc*> CSerieFrameWnd::selectedDocuments() const {
    std::vector<CImageDoc*> selected;
    for (const auto& series : series_)
        for (const auto& [document, frame] : series->frames())
            if (document->selected())
                selected.push_back(document.get());
    return selected;
}

const SeriesDocManager* CSerieFrameWnd::selectedSeries() const {
    const auto found = std::ranges::find_if(series_, &SeriesDocManager::hasSelection);
    return found == series_.end() ? nullptr : found->get();
}

void CSerieFrameWnd::SelectDocument(CImageDoc& document, bool add) {
    // selectedDocuments returns a separate list, so clearing selections does not disturb the loop.
    if (!add)
        for (CImageDoc* other : selectedDocuments())
            other->setSelected(false);
    document.setSelected(true);
}

void CSerieFrameWnd::BuildPaneLayout() {
    // What each pane shows is noted before panes_ is replaced. If A, B and C are shown and B is
    // selected, the partition gives B, A, C and the reversal below C, A, B; should all three land
    // in one pane, B is brought forward last.
    std::vector<const SeriesDocManager*> shown;
    for (const Pane& pane : panes_)
        if (pane.shownSeries())
            shown.push_back(pane.shownSeries());
    std::stable_partition(shown.begin(), shown.end(), std::mem_fn(&SeriesDocManager::hasSelection));

    monitorLayout_ = MonitorLayout::fromProfile();
    panes_ = monitorLayout_.panes(centralWidget()->size());
    AssignSeriesToPanes();
    // Of those that now share a pane, the first is brought forward last.
    std::ranges::reverse(shown);
    for (const SeriesDocManager* series : shown)
        panes_[series->pane()].bringForward(*series);
    RecalcLayout();
    for (const auto& series : series_)
        fitToPane(*series);
}

void CSerieFrameWnd::requirePanes() {
    if (panes_.empty())
        BuildPaneLayout();
}

void CSerieFrameWnd::addSeries(std::unique_ptr<SeriesDocManager> added) {
    requirePanes();
    // The reference is to the series itself, not to its place in the vector, so it stays valid
    // when series_ grows or shifts.
    const SeriesDocManager& series = *series_.emplace_back(std::move(added));
    AssignSeriesToPanes();
    fitToPane(series);
    for (const auto& [document, frame] : series.frames()) {
        connect(frame.get(), &CImageFrameWnd::selectionRequested, this,
                [this, clicked = document.get()] { SelectDocument(*clicked, false); });
        // The index is looked up at the click, because closing an earlier series moves this one
        // down.
        connect(frame.get(), &CImageFrameWnd::clicked, this,
                [this, &series] { emit seriesClicked(indexOf(&series)); });
        frame->switchToView(tool_);
        frame->InitialUpdateFrame();
    }
    showSeries(int(series_.size()) - 1);
}

void CSerieFrameWnd::removeSeries(int index) {
    // Those who hear that its documents are closing find the frame already without the series.
    const std::unique_ptr<SeriesDocManager> closed = std::move(series_[index]);
    // Later series move down by one here, as their items do in the series list when CloseSeries
    // removes one.
    series_.erase(series_.begin() + index);
    panes_[closed->pane()].remove(*closed);
    RecalcLayout();
}

void CSerieFrameWnd::showSeries(int index) {
    const SeriesDocManager& series = *series_[index];
    panes_[series.pane()].bringForward(series);
    SelectDocument(series.firstDocument(), false);
    RecalcLayout();
}

void CSerieFrameWnd::setTool(Tool tool) {
    tool_ = tool;
    for (const auto& series : series_)
        for (const auto& [document, frame] : series->frames())
            frame->switchToView(tool);
}

void CSerieFrameWnd::RecalcLayout() {
    for (const Pane& pane : panes_)
        pane.placeWindows();
    centralWidget()->update();
}

void CSerieFrameWnd::AssignSeriesToPanes() {
    for (Pane& pane : panes_)
        pane.seriesList.clear();
    for (const auto& series : series_) {
        // A series in pane 3 moves to pane 1 when only two panes are left. With no panes the
        // result would be -1, so callers make sure that there are some.
        series->setPane(std::min(series->pane(), int(panes_.size()) - 1));
        panes_[series->pane()].seriesList.push_back(series.get());
    }
}

void CSerieFrameWnd::fitToPane(const SeriesDocManager& series) const {
    for (const auto& [document, frame] : series.frames())
        document->fitToSize(panes_[series.pane()].imageArea(), true);
}

// When a bar is moved or hidden, the panes keep their series and follow the room that is left.
void CSerieFrameWnd::resizePanes() {
    const std::vector<Pane> resized = monitorLayout_.panes(centralWidget()->size());
    // The workspace can also be resized before any panes are built; the loop then has nothing to
    // do.
    for (std::size_t index = 0; index < panes_.size(); ++index)
        panes_[index].rect = resized[index].rect;
    RecalcLayout();
}

} // namespace viewer
