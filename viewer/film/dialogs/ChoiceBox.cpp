/*
 * Keeps the text and the index of an editable combo box together, and falls back to the usual item
 * when the typed text matches none.
 */
#include "viewer/film/dialogs/ChoiceBox.h"

namespace viewer {

ChoiceBox::ChoiceBox(const QStringList& items, const QString& usual) : usual_(usual) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    addItems(items);
    showChoice(usual);
}

QString ChoiceBox::choice() const {
    // findText() minds the case by default, so "paper" is not taken for "PAPER".
    return findText(currentText()) < 0 ? usual_ : currentText();
}

void ChoiceBox::focusOutEvent(QFocusEvent* event) {
    showChoice(choice());
    QComboBox::focusOutEvent(event);
}

void ChoiceBox::showChoice(const QString& item) {
    setCurrentIndex(findText(item));
    setEditText(item);
}

} // namespace viewer
