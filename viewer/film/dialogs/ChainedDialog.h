#pragma once

#include <QDialog>

namespace viewer {

/// A modal dialog that steps out of sight while it runs the next dialog of a chain.
class ChainedDialog : public QDialog {
    Q_OBJECT

public:
    /// Unlike QDialog's, this does not end when the dialog is only hidden.
    int exec() override;

protected:
    using QDialog::QDialog;

    /// Returns whether `next` ended with OK. It should have this dialog's parent, which stays in sight.
    bool runNext(QDialog& next);
};

} // namespace viewer
