#include "viewer/dialogs/MessageBox.h"

#include "viewer/res/Texts.h"

#include <QMessageBox>

namespace viewer {

void showMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, text::applicationTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool askQuestion(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, text::applicationTitle, question) == QMessageBox::Yes;
}

} // namespace viewer
