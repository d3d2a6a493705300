#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QFormLayout;

namespace viewer {

/// An empty form on a new widget, its parentWidget(), which is to become a dialog's content.
QFormLayout* createForm();

/// Lays a dialog out as its content with a column of buttons, OK and Cancel, at the right.
QDialogButtonBox* layOutWithButtons(QDialog& dialog, QWidget* content);

} // namespace viewer
