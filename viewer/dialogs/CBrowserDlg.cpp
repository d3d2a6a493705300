/*
 * Shows a DICOMDIR as a tree, with the file path of each entry as a top-level line and four
 * details beneath it. Top-level lines are added in the reader's order and are not sorted, so a
 * line's index is also its entry's index. Sorting or filtering the tree would break chosen().
 */
#include "viewer/dialogs/CBrowserDlg.h"

#include "viewer/dialogs/DialogButtons.h"
#include "viewer/documents/ImageDetails.h"

#include <QPushButton>
#include <QTreeWidget>

namespace viewer {

CBrowserDlg::CBrowserDlg(const dicom::DicomDirReader& reader, QWidget* parent)
    : QDialog(parent), reader_(reader), tree_(new QTreeWidget) {
    setWindowTitle("Browser");
    tree_->ensurePolished(); // or the rows are measured without the theme's padding
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setTextElideMode(Qt::ElideMiddle);
    for (const dicom::DicomDirEntry& entry : reader) {
        const ImageDetails details = ImageDetails::of(entry);
        auto* root = new QTreeWidgetItem(tree_, {details.filePathText});
        for (const QString& line :
             {"Patient Name: " + details.patientsNameText, "Patient ID: " + details.patientIDText,
              "Study ID: " + details.studyIDText, "Instance UID: " + details.referencedSOPInstanceUIDText})
            new QTreeWidgetItem(root, {line});
    }

    QDialogButtonBox* buttons = layOutWithButtons(*this, tree_);
    buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    QPushButton* okButton = buttons->button(QDialogButtonBox::Ok);
    // No line is selected yet; the handler below enables OK once one is.
    okButton->setEnabled(false);
    connect(tree_, &QTreeWidget::itemSelectionChanged, okButton,
            [this, okButton] { okButton->setDisabled(tree_->selectedItems().isEmpty()); });
    resize(780, 420);
}

// Needs a selected line, as first() must not be called on an empty list. A detail line counts as
// its parent: with the Patient ID line of the third file selected, the result is entry 2.
const dicom::DicomDirEntry& CBrowserDlg::chosen() const {
    QTreeWidgetItem* line = tree_->selectedItems().first();
    return reader_[tree_->indexOfTopLevelItem(line->parent() ? line->parent() : line)];
}

} // namespace viewer
