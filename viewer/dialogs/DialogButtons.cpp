/*
 * Supplies the parts that dialogs share: an empty form, and the frame of content and buttons.
 */
#include "viewer/dialogs/DialogButtons.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace viewer {

QFormLayout* createForm() {
    // The new widget has no parent, so the caller has to place it in a dialog, which then owns it.
    auto* form = new QFormLayout(new QWidget);
    form->setContentsMargins({});
    return form;
}

QDialogButtonBox* layOutWithButtons(QDialog& dialog, QWidget* content) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QHBoxLayout(&dialog);
    // The stretch gives the content all extra width when the dialog grows.
    layout->addWidget(content, 1);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    return buttons;
}

} // namespace viewer
