/*
 * Lets the user set the attributes of a film session and add films to it one by one. The dialog
 * works directly on the caller's session: a new film is pushed by NewFilmBoxDialog and then laid
 * out here, while the attributes are written when the dialog is built and again on OK. Films that
 * were added therefore stay in the session even if this dialog is cancelled.
 */
#include "viewer/film/dialogs/DicomPrintDialog.h"

#include "viewer/dialogs/DialogButtons.h"
#include "viewer/dialogs/IntegerEdit.h"
#include "viewer/dialogs/MessageBox.h"
#include "viewer/film/FilmError.h"
#include "viewer/film/FilmSize.h"
#include "viewer/film/dialogs/ChoiceBox.h"
#include "viewer/film/dialogs/NewFilmBoxDialog.h"

#include <QFormLayout>
#include <QPushButton>

namespace viewer {
namespace {

constexpr int maxCopies = 10;
constexpr int maxPriorityLength = 7;
constexpr int maxLabelLength = 256;

} // namespace

DicomPrintDialog::DicomPrintDialog(FilmSession& session, QWidget* parent)
    : ChainedDialog(parent), session_(session), copies_(new IntegerEdit(1, {1, maxCopies})),
      priority_(new ChoiceBox({"HIGH", "MED", "LOW"}, "MED")),
      medium_(new ChoiceBox({"PAPER", "BLUE FILM", "CLEAR FILM"}, "PAPER")), label_(new QLineEdit) {
    setWindowTitle("Dicom Print");
    priority_->lineEdit()->setMaxLength(maxPriorityLength);
    label_->setMaxLength(maxLabelLength);
    auto* newFilmBox = new QPushButton("New Film Box");
    connect(newFilmBox, &QPushButton::clicked, this, &DicomPrintDialog::addFilmBox);

    QFormLayout* form = createForm();
    form->addRow("Number Of Copies", copies_);
    form->addRow("Print Priority", priority_);
    form->addRow("Medium Type", medium_);
    form->addRow("Film Session Label", label_);
    form->addRow(QString(), newFilmBox);
    layOutWithButtons(*this, form->parentWidget());
    // Puts the initial choices into the session at once, so that MED replaces the session's own
    // NORMAL even before OK.
    writeToSession();
}

bool DicomPrintDialog::writeToSession() {
    // Checked before anything is written, so a refused number leaves the session as it was.
    if (!copies_->validate())
        return false;
    session_.setMediumType(medium_->choice());
    session_.setNumberOfCopies(copies_->value());
    session_.setPrintPriority(priority_->choice());
    session_.setFilmSessionLabel(label_->text());
    return true;
}

void DicomPrintDialog::addFilmBox() {
    try {
        // Asked first, so that the user does not compose a film which the full session would then
        // refuse.
        session_.requireRoom();
        NewFilmBoxDialog dialog(session_, parentWidget());
        if (runNext(dialog)) {
            // OK in the dialog has pushed the film, so it is the last one. Its boxes are laid out
            // over the size it was given, such as 10 x 8 inches for 8INX10IN.
            FilmBox& added = session_.filmBoxes().back();
            added.layOut(filmSizeInches(added.filmSizeId.text()));
        }
    } catch (const FilmError& refusal) {
        showMessage(this, refusal.what());
    }
}

void DicomPrintDialog::accept() {
    if (session_.filmBoxCount() == 0)
        showMessage(this, "Choose a new Film Box");
    else if (writeToSession())
        QDialog::accept();
}

} // namespace viewer
