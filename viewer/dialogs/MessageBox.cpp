/*
 * Wraps the message boxes of the program under one title; failures are first put together as text
 * and then shown like other messages.
 */
#include "viewer/dialogs/MessageBox.h"

#include "dicom/core/DException.h"
#include "viewer/res/Texts.h"

#include <QMessageBox>

namespace viewer {

void showMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, text::applicationTitle, text, QMessageBox::Ok, parent);
    // By default Qt guesses the format, and text that resembles markup would be rendered as such.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void showFailure(QWidget* parent, const std::exception& failure, const QString& file) {
    // A file's failure says what failed above the file, and why below it.
    const auto* fileFailure = dynamic_cast<const dicom::DFileException*>(&failure);
    // The order is message, blank line, file and, for a file failure only, its cause.
    QString text =
        QString::fromStdString(fileFailure ? fileFailure->message : dicom::describe(failure)) + "\n\n" + file;
    if (fileFailure)
        text += "\n" + QString::fromStdString(fileFailure->cause);
    showMessage(parent, text);
}

bool askQuestion(QWidget* parent, const QString& question) {
    // Closing the box without an answer counts as No.
    return QMessageBox::question(parent, text::applicationTitle, question) == QMessageBox::Yes;
}

} // namespace viewer
