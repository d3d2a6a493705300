/*
 * Composes the text of an image display format from the numbers that the user types. Each concrete
 * dialog supplies its fields and a format() that builds the text from them, while the shared
 * accept() checks the fields and then the format as a whole. The grid dialogs rely on the ranges
 * of their IntegerEdits; the list dialogs instead disable OK while the text is no list of counts.
 * The caller reads format() after OK, while the dialog still exists.
 */
#include "viewer/film/dialogs/FormatDialogs.h"

#include "viewer/dialogs/DialogButtons.h"
#include "viewer/dialogs/IntegerEdit.h"
#include "viewer/dialogs/MessageBox.h"
#include "viewer/film/DisplayFormat.h"
#include "viewer/film/FilmError.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace viewer {
namespace {

// The range holds for each side alone; whether the product is too large is found out in accept().
constexpr IntegerEdit::Range standardCounts{1, 1000};
constexpr IntegerEdit::Range customCounts{1, 25};

// Columns come first, although the dialog asks for rows first: 2 rows of 3 columns give
// STANDARD\3,2.
QString standardFormat(int columns, int rows) {
    return QString("STANDARD\\%1,%2").arg(columns).arg(rows);
}

// Callers take the form's parentWidget(), the widget that holds both label and edit, to place it
// in a dialog.
QFormLayout* editUnderLabel(const char* label, QLineEdit* edit) {
    QFormLayout* form = createForm();
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(label, edit);
    return form;
}

} // namespace

FormatDialog::FormatDialog(const char* title, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
}

void FormatDialog::accept() {
    // The search covers nested widgets, so it finds the fields of any subclass. A CountListDialog
    // adds none, and the loop does nothing there.
    for (IntegerEdit* edit : findChildren<IntegerEdit*>())
        if (!edit->validate())
            return;
    try {
        // The number of boxes in these formats does not depend on the size of the film.
        boxesOf(format(), QSize());
        // Reached only if boxesOf() did not throw; it is called for that check alone, and its
        // result is dropped.
        QDialog::accept();
    } catch (const FilmError& refusal) {
        showMessage(this, refusal.what());
    }
}

StandardFormatDialog::StandardFormatDialog(QWidget* parent)
    : FormatDialog("Standard Output Format", parent), rows_(new IntegerEdit(1, standardCounts)),
      columns_(new IntegerEdit(1, standardCounts)) {
    auto* content = new QWidget;
    auto* pair = new QHBoxLayout(content);
    pair->setContentsMargins({});
    pair->addWidget(editUnderLabel("Row", rows_)->parentWidget());
    pair->addWidget(editUnderLabel("Column", columns_)->parentWidget());
    layOutWithButtons(*this, content);
    rows_->selectAll();
}

QString StandardFormatDialog::format() const {
    return standardFormat(columns_->value(), rows_->value());
}

CustomFormatDialog::CustomFormatDialog(QWidget* parent)
    : FormatDialog("Custom Output Format", parent), gridSize_(new IntegerEdit(0, customCounts)) {
    gridSize_->selectAll();
    layOutWithButtons(*this,
                      editUnderLabel("Number of rows and columns (Range 1-25)", gridSize_)->parentWidget());
}

QString CustomFormatDialog::format() const {
    // One number serves both sides, so 4 gives STANDARD\4,4 and the largest grid has 25 x 25 = 625
    // boxes.
    return standardFormat(gridSize_->value(), gridSize_->value());
}

CountListDialog::CountListDialog(const char* title, const char* prompt, const char* keyword, QWidget* parent)
    : FormatDialog(title, parent), keyword_(keyword), countList_(new QLineEdit("1")) {
    countList_->selectAll();
    auto* hint = new QLabel(QString("Up to %1 counts of images, such as 1,3,2").arg(maxFormatNumbers));
    hint->setForegroundRole(QPalette::PlaceholderText);
    QFormLayout* form = editUnderLabel(prompt, countList_);
    form->addRow(hint);

    QPushButton* ok = layOutWithButtons(*this, form->parentWidget())->button(QDialogButtonBox::Ok);
    // textChanged reports later edits only. The initial text "1" was set before this connection,
    // when OK was enabled anyway.
    connect(countList_, &QLineEdit::textChanged, ok,
            [ok](const QString& text) { ok->setEnabled(isCountList(text)); });
}

QString CountListDialog::format() const {
    // With the keyword ROW, the text 1,3,2 gives ROW\1,3,2.
    return keyword_ + '\\' + withoutBlanks(countList_->text());
}

} // namespace viewer
