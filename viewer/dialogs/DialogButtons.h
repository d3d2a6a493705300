#pragma once

#include <QDialog>
#include <QDialogButtonBox>

namespace viewer {

/// Lays a dialog out as its content with a column of buttons, OK and Cancel, at the right.
QDialogButtonBox* layOutWithButtons(QDialog& dialog, QWidget* content);

} // namespace viewer
