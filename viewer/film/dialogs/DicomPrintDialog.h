#pragma once

#include "viewer/film/FilmSession.h"
#include "viewer/film/dialogs/ChainedDialog.h"

class QLineEdit;

namespace viewer {

class ChoiceBox;
class IntegerEdit;

/// Composes a film session. It ends with OK only when the session holds a film, and each is laid out.
class DicomPrintDialog : public ChainedDialog {
    Q_OBJECT

public:
    DicomPrintDialog(FilmSession& session, QWidget* parent);

    void accept() override;

private:
    /// Returns false, having said why, if a value is refused.
    bool writeToSession();
    void addFilmBox();

    FilmSession& session_;
    IntegerEdit* copies_;
    ChoiceBox* priority_;
    ChoiceBox* medium_;
    QLineEdit* label_;
};

} // namespace viewer
