#pragma once

#include <QLineEdit>

namespace viewer {

/// An edit for a whole number. Anything can be typed; the dialog has it checked when OK is pressed.
class IntegerEdit : public QLineEdit {
    Q_OBJECT

public:
    struct Range {
        int smallest;
        int largest;
    };

    IntegerEdit(int value, Range range) : QLineEdit(QString::number(value)), range_(range) {}

    /// Whether the text is a number within the range. If not, says so and offers the text for correction.
    bool validate();
    int value() const { return text().toInt(); }

private:
    Range range_;
};

} // namespace viewer
