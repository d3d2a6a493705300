/*
 * Composes one film in a member of the dialog and pushes a copy onto the session on OK. The
 * display format arrives first, written into the film by ImageDisplayFormatDialog, and the
 * remaining attributes are filled in from the fields just before the push. The image boxes are not
 * laid out here; DicomPrintDialog does that once this dialog has ended with OK.
 */
#include "viewer/film/dialogs/NewFilmBoxDialog.h"

#include "viewer/dialogs/DialogButtons.h"
#include "viewer/dialogs/IntegerEdit.h"
#include "viewer/dialogs/MessageBox.h"
#include "viewer/film/FilmSize.h"
#include "viewer/film/dialogs/ChoiceBox.h"
#include "viewer/film/dialogs/ImageDisplayFormatDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace viewer {
namespace {

// The upper bound lies below 65535, so the casts to 16 bits in writeToFilmBox() lose nothing.
constexpr IntegerEdit::Range densities{0, 65515};
// The user cannot change this: the form shows it as a label, and the same text goes into the film.
constexpr char magnificationType[] = "BILINEAR";

} // namespace

NewFilmBoxDialog::NewFilmBoxDialog(FilmSession& session, QWidget* parent)
    : ChainedDialog(parent), session_(session),
      orientation_(new ChoiceBox({"LANDSCAPE", "PORTRAIT"}, "PORTRAIT")),
      filmSize_(new ChoiceBox(filmSizeIds(), "A4")), maxDensityValue_(new IntegerEdit(0, densities)),
      minDensityValue_(new IntegerEdit(0, densities)) {
    setWindowTitle("New Film Box");
    auto* format = new QPushButton("Image Display Format");
    connect(format, &QPushButton::clicked, this, &NewFilmBoxDialog::chooseFormat);

    QFormLayout* form = createForm();
    form->addRow("Film Orientation", orientation_);
    form->addRow("Film Size ID", filmSize_);
    form->addRow("Magnification Type", new QLabel(magnificationType));
    form->addRow("Maximum Density", maxDensityValue_);
    form->addRow("Minimum Density", minDensityValue_);
    form->addRow(QString(), format);
    layOutWithButtons(*this, form->parentWidget());
}

void NewFilmBoxDialog::chooseFormat() {
    ImageDisplayFormatDialog dialog(filmBox_, parentWidget());
    // Once set, the flag stays set, so opening the format dialog again and cancelling it does not
    // block OK.
    formatChosen_ |= runNext(dialog);
}

// Leaves the display format alone, as chooseFormat() has already had it written. choice() yields a
// listed item even if something else was typed, so the size id is one that FilmSize knows.
void NewFilmBoxDialog::writeToFilmBox() {
    filmBox_.configurationInformation = "";
    filmBox_.smoothingType = "";
    filmBox_.filmOrientation = orientation_->choice();
    filmBox_.filmSizeId = filmSize_->choice();
    filmBox_.maxDensity = std::uint16_t(maxDensityValue_->value());
    filmBox_.minDensity = std::uint16_t(minDensityValue_->value());
    filmBox_.magnificationType = magnificationType;
}

void NewFilmBoxDialog::accept() {
    if (!formatChosen_) {
        // The dialog stays open here, and likewise when a density is refused. The maximum is
        // checked first, and the minimum only if the maximum passes.
        showMessage(this, "Choose an Image Display Format");
    } else if (maxDensityValue_->validate() && minDensityValue_->validate()) {
        writeToFilmBox();
        // Comes after writeToFilmBox() because the session gets its own copy, which later changes
        // to the member would not reach.
        session_.pushFilmBox(filmBox_);
        QDialog::accept();
    }
}

} // namespace viewer
