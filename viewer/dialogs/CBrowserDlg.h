#pragma once

#include "dicom/dir/DicomDirReader.h"

#include <QDialog>

class QTreeWidget;

namespace viewer {

/// Lets the user choose one image of a DICOMDIR.
class CBrowserDlg : public QDialog {
    Q_OBJECT

public:
    /// The reader has to outlive the dialog.
    CBrowserDlg(const dicom::DicomDirReader& reader, QWidget* parent);

    /// The entry that the selected line belongs to. OK is offered only while there is one.
    const dicom::DicomDirEntry& chosen() const;

private:
    const dicom::DicomDirReader& reader_;
    QTreeWidget* tree_;
};

} // namespace viewer
