#pragma once

#include <QString>

class QWidget;

namespace viewer {

/// Shows the text, never as markup, and waits for OK. For the GUI thread only.
void showMessage(QWidget* parent, const QString& text);

/// Asks with Yes and No, and returns whether the answer was Yes.
bool askQuestion(QWidget* parent, const QString& question);

} // namespace viewer
