/*
 * Decides which image window of a pane is visible. The series list and the position of the first
 * shown series are the whole state; changing them moves no window until placeWindows() applies
 * them.
 */
#include "viewer/series/Pane.h"

#include "viewer/series/SeriesDocManager.h"

#include <algorithm>

namespace viewer {
namespace {

constexpr QSize imageMargin{8, 8};

int positionOf(const SeriesDocManager& series, const Pane& pane) {
    return int(std::ranges::find(pane.seriesList, &series) - pane.seriesList.begin());
}

} // namespace

QSize Pane::imageArea() const {
    return rect.size() - imageMargin;
}

const SeriesDocManager* Pane::shownSeries() const {
    return seriesList.empty() ? nullptr : seriesList[firstShownSeries];
}

// The series has to be in the list, since for any other the position would be one past the end.
void Pane::bringForward(const SeriesDocManager& series) {
    firstShownSeries = positionOf(series, *this);
}

void Pane::remove(const SeriesDocManager& series) {
    // The position has to be compared before the erasure. With the third of three series shown,
    // removing the first turns position 2 into 1, which is still the same series.
    if (positionOf(series, *this) < firstShownSeries)
        --firstShownSeries;
    std::erase(seriesList, &series);
    // Removing the last series while it is shown selects the one before it; an emptied list gives
    // 0.
    firstShownSeries = std::max(0, std::min(firstShownSeries, int(seriesList.size()) - 1));
}

void Pane::placeWindows() const {
    bool filled = false;
    for (int position = 0; const SeriesDocManager* series : seriesList) {
        const bool skipped = position++ < firstShownSeries;
        // shows() comes first in the condition so that index advances for every window.
        for (int index = 0; const auto& [document, frame] : series->frames()) {
            const bool shown = series->shows(index++) && !skipped && !filled;
            frame->setGeometry(rect);
            frame->setVisible(shown);
            if (!shown)
                document->setSelected(false);
            filled |= shown;
        }
    }
}

} // namespace viewer
