#pragma once

#include "viewer/film/FilmSession.h"
#include "viewer/film/dialogs/ChainedDialog.h"

namespace viewer {

class ChoiceBox;
class IntegerEdit;

/// Composes a film box, which OK pushes onto the session. The session must have room for it.
class NewFilmBoxDialog : public ChainedDialog {
    Q_OBJECT

public:
    NewFilmBoxDialog(FilmSession& session, QWidget* parent);

    void accept() override;

private:
    void chooseFormat();
    void writeToFilmBox();

    FilmSession& session_;
    FilmBox filmBox_;
    bool formatChosen_ = false;
    ChoiceBox* orientation_;
    ChoiceBox* filmSize_;
    IntegerEdit* maxDensityValue_;
    IntegerEdit* minDensityValue_;
};

} // namespace viewer
