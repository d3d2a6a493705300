#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace viewer {

/// Shows the text, never as markup, and waits for OK. For the GUI thread only.
void showMessage(QWidget* parent, const QString& text);

/// Shows why a file could not be opened: the failure's text and, beneath it, the file and any deeper cause.
void showFailure(QWidget* parent, const std::exception& failure, const QString& file);

/// Asks with Yes and No, and returns whether the answer was Yes.
bool askQuestion(QWidget* parent, const QString& question);

} // namespace viewer
