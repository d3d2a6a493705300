/*
 * Lists the panes in the order of the vector it is given, so a row number is also an index into
 * that vector.
 */
#include "viewer/dialogs/CSelectPaneDlg.h"

#include "viewer/dialogs/DialogButtons.h"

#include <QListWidget>

namespace viewer {

CSelectPaneDlg::CSelectPaneDlg(const std::vector<Pane>& panes, QWidget* parent)
    : QDialog(parent), list_(new QListWidget) {
    setWindowTitle("Select Pane For New Series");
    list_->ensurePolished(); // or the rows are measured without the theme's padding
    for (const Pane& pane : panes)
        list_->addItem(QString::asprintf("Monitor (%d , %d), Logical Pane (%d , %d)", pane.monitorColumn,
                                         pane.monitorRow, pane.paneColumn, pane.paneRow));
    layOutWithButtons(*this, list_);
    resize(440, 250);
}

std::optional<int> CSelectPaneDlg::selection() const {
    const auto selected = list_->selectedItems();
    // OK is not tied to the selection, so the dialog can be accepted with no line selected, and
    // the caller has to handle nullopt.
    if (selected.isEmpty())
        return std::nullopt;
    return list_->row(selected.first());
}

} // namespace viewer
