/*
 * Edits a copy of the profile's monitor layout, which reaches the profile only through accept().
 * The radio buttons change that copy at once, whereas the pane counts stay as text in their edits
 * until OK has them checked and read. Cancel therefore leaves the profile as it was.
 */
#include "viewer/dialogs/CMonitorSetupDlg.h"

#include "viewer/dialogs/DialogButtons.h"
#include "viewer/dialogs/IntegerEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace viewer {
namespace {

// The first number of a grid counts the monitors across, the second those down.
constexpr std::pair<const char*, Grid> monitorGrids[] = {
    {"1x1 (Single Monitor)", {1, 1}},
    {"2x1 (Two Monitors Side By Side)", {2, 1}},
    {"1x2 (Two Monitors Stacked)", {1, 2}},
    {"2x2 (Four Monitors, Square Grid)", {2, 2}},
};

IntegerEdit* createCountEdit(int count) {
    constexpr int editWidth = 48;
    auto* edit = new IntegerEdit(count, {0, MonitorLayout::maxPanesPerSide});
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedWidth(editWidth);
    return edit;
}

} // namespace

CMonitorSetupDlg::CMonitorSetupDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Monitor Setup");
    auto* content = new QWidget;
    auto* groups = new QHBoxLayout(content);
    groups->setContentsMargins({});
    groups->addWidget(createMonitorGroup());
    groups->addWidget(createPaneGroup());
    layOutWithButtons(*this, content);
}

QWidget* CMonitorSetupDlg::createMonitorGroup() {
    auto* group = new QGroupBox("Monitor Layout");
    auto* column = new QVBoxLayout(group);
    for (const auto& [text, grid] : monitorGrids) {
        auto* button = new QRadioButton(text);
        // Set before the handler is connected, so showing the present layout does not run it. If
        // no grid matches, no button is checked and the layout keeps its value until one is
        // chosen.
        button->setChecked(layout_.monitors == grid);
        // A change of choice toggles two buttons, and only the one that becomes checked may store
        // its grid.
        connect(button, &QRadioButton::toggled, this, [this, chosen = grid](bool checked) {
            if (checked)
                layout_.monitors = chosen;
        });
        column->addWidget(button);
    }
    return group;
}

QWidget* CMonitorSetupDlg::createPaneGroup() {
    auto* group = new QGroupBox("Logical Pane Partition");
    auto* table = new QGridLayout(group);
    table->addWidget(new QLabel("X             Y"), 0, 1, 1, 2, Qt::AlignCenter);
    for (int monitor = 0; monitor < MonitorLayout::maxMonitors; ++monitor) {
        const int row = monitor + 1;
        paneColumns_[monitor] = createCountEdit(layout_.paneGrids[monitor].columns);
        paneRows_[monitor] = createCountEdit(layout_.paneGrids[monitor].rows);
        table->addWidget(new QLabel(QString("Monitor %1 :").arg(row)), row, 0);
        table->addWidget(paneColumns_[monitor], row, 1);
        table->addWidget(paneRows_[monitor], row, 2);
    }
    return group;
}

// The member pointer selects columns or rows, so one loop serves both sets of edits. It stops at
// the first edit that is refused; counts before it are already in the layout, but not in the
// profile.
bool CMonitorSetupDlg::readPaneCounts(const Edits& edits, int Grid::*count) {
    for (int monitor = 0; IntegerEdit * edit : edits) {
        if (!edit->validate())
            return false;
        layout_.paneGrids[monitor++].*count = edit->value();
    }
    return true;
}

void CMonitorSetupDlg::accept() {
    // The rows are not checked once a column is refused, so one press of OK brings up at most one
    // message.
    if (!readPaneCounts(paneColumns_, &Grid::columns) || !readPaneCounts(paneRows_, &Grid::rows))
        return;
    layout_.writeToProfile();
    QDialog::accept();
}

} // namespace viewer
