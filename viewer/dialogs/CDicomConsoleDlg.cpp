/*
 * Fills a list with the log's lines, decoded for display, each time the dialog is shown.
 */
#include "viewer/dialogs/CDicomConsoleDlg.h"

#include "dicom/core/Log.h"
#include "viewer/documents/CharacterSet.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace viewer {

CDicomConsoleDlg::CDicomConsoleDlg() : lines_(new QListWidget) {
    setWindowTitle("Dicom Console");
    (new QVBoxLayout(this))->addWidget(lines_);
    resize(640, 400);
}

void CDicomConsoleDlg::showEvent(QShowEvent* event) {
    // The whole log is fetched again below, so lines kept from an earlier showing would appear
    // twice.
    lines_->clear();
    for (const std::string& line : dicom::logLines())
        lines_->addItem(CharacterSet().decode(line));
    lines_->scrollToBottom();
    QDialog::showEvent(event);
}

} // namespace viewer
