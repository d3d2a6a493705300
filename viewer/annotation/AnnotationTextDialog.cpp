/*
 * Holds a single line edit that has the focus from the start, so typing can begin at once. The
 * text may be empty, since nothing here checks it.
 */
#include "viewer/annotation/AnnotationTextDialog.h"

#include "viewer/dialogs/DialogButtons.h"

#include <QLineEdit>

namespace viewer {

AnnotationTextDialog::AnnotationTextDialog(QWidget* parent) : QDialog(parent), edit_(new QLineEdit) {
    constexpr int editWidth = 260;
    setWindowTitle("Annotation Text");
    edit_->setMinimumWidth(editWidth);
    layOutWithButtons(*this, edit_);
    edit_->setFocus();
}

QString AnnotationTextDialog::text() const {
    return edit_->text();
}

} // namespace viewer
