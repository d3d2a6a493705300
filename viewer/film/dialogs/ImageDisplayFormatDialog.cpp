/*
 * Offers the kinds of display format as radio buttons and remembers the last one that was
 * completed. Each button carries a function that yields its format, either a fixed text or the
 * result of a further dialog run through runNext(). A click calls that function and hands the
 * result to choose(), which also sets the marks. The film box itself is not touched before
 * accept().
 */
#include "viewer/film/dialogs/ImageDisplayFormatDialog.h"

#include "viewer/dialogs/DialogButtons.h"
#include "viewer/dialogs/MessageBox.h"
#include "viewer/film/dialogs/FormatDialogs.h"

#include <QFormLayout>
#include <QRadioButton>

namespace viewer {

// The dialog is made anew on each click, so numbers from an earlier visit are not kept. The text
// has to be fetched before the dialog goes out of scope.
template <class Dialog>
ImageDisplayFormatDialog::Composition ImageDisplayFormatDialog::askingWith() {
    return [this] {
        Dialog dialog(parentWidget());
        return runNext(dialog) ? dialog.format() : QString();
    };
}

ImageDisplayFormatDialog::ImageDisplayFormatDialog(FilmBox& filmBox, QWidget* parent)
    : ChainedDialog(parent), filmBox_(filmBox), options_(createForm()) {
    constexpr int optionsWidth = 200;
    setWindowTitle("Image Display Format");
    options_->parentWidget()->setMinimumWidth(optionsWidth);
    addOption("Standard", askingWith<StandardFormatDialog>());
    addOption("Row Oriented", askingWith<RowFormatDialog>());
    addOption("Column Oriented", askingWith<ColumnFormatDialog>());
    addOption("Slide", [] { return "SLIDE"; });
    addOption("Super Slide", [] { return "SUPERSLIDE"; });
    addOption("Custom", askingWith<CustomFormatDialog>());
    layOutWithButtons(*this, options_->parentWidget());
}

void ImageDisplayFormatDialog::addOption(const char* name, Composition compose) {
    auto* option = new QRadioButton(name);
    // The mark belongs to the format in force. Qt would move it on a cancelled click, or on an arrow key.
    option->setAutoExclusive(false);
    // `compose` is captured by value because it runs long after addOption() has returned. The
    // signal is clicked, which setChecked() does not emit, so choose() can set marks without
    // calling itself.
    connect(option, &QRadioButton::clicked, this, [this, option, compose] { choose(*option, compose()); });
    options_->addRow(option);
}

// An empty format changes nothing but still resets the marks: if Standard is in force and Custom
// is cancelled, the mark goes from Custom back to Standard.
void ImageDisplayFormatDialog::choose(QRadioButton& option, const QString& format) {
    if (!format.isEmpty()) {
        // Set together with the text, so a button is marked as chosen only when there is a format
        // for it.
        chosen_ = &option;
        formatText_ = format;
    }
    for (QRadioButton* button : findChildren<QRadioButton*>())
        button->setChecked(button == chosen_);
}

void ImageDisplayFormatDialog::accept() {
    filmBox_.imageDisplayFormat = formatText_;
    if (chosen_)
        QDialog::accept();
    else
        showMessage(this, "Choose one option");
}

} // namespace viewer
