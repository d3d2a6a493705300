/*
 * Declares a dialog that its constructor builds completely, without further state.
 */
#pragma once

#include <QDialog>

namespace viewer {

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);
};

} // namespace viewer
