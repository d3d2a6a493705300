#pragma once

#include <QDialog>

class QListWidget;

namespace viewer {

/// The lines that the DICOM library's log has kept. It fetches them whenever it is shown, so that those who
/// log never have to reach the GUI thread. The program keeps it hidden.
class CDicomConsoleDlg : public QDialog {
    Q_OBJECT

public:
    CDicomConsoleDlg();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* lines_;
};

} // namespace viewer
