#pragma once

#include <QDialog>

class QLineEdit;

namespace viewer {

/// Asks for the text of a label.
class AnnotationTextDialog : public QDialog {
    Q_OBJECT

public:
    explicit AnnotationTextDialog(QWidget* parent);

    QString text() const;

private:
    QLineEdit* edit_;
};

} // namespace viewer
