#pragma once

#include <QDialog>

class QLineEdit;

namespace viewer {

class IntegerEdit;

/// Asks for the numbers of one kind of image display format. OK refuses a format of too many boxes.
class FormatDialog : public QDialog {
    Q_OBJECT

public:
    /// What the dialog has composed, once it has ended with OK.
    virtual QString format() const = 0;

    void accept() override;

protected:
    FormatDialog(const char* title, QWidget* parent);
};

class StandardFormatDialog : public FormatDialog {
public:
    explicit StandardFormatDialog(QWidget* parent);

    QString format() const override;

private:
    IntegerEdit* rows_;
    IntegerEdit* columns_;
};

/// A square grid.
class CustomFormatDialog : public FormatDialog {
public:
    explicit CustomFormatDialog(QWidget* parent);

    QString format() const override;

private:
    IntegerEdit* gridSize_;
};

/// The number of boxes in each row, or in each column. OK is enabled only while the text is such a list.
class CountListDialog : public FormatDialog {
public:
    QString format() const override;

protected:
    CountListDialog(const char* title, const char* prompt, const char* keyword, QWidget* parent);

private:
    QString keyword_;
    QLineEdit* countList_;
};

class RowFormatDialog : public CountListDialog {
public:
    explicit RowFormatDialog(QWidget* parent)
        : CountListDialog("Row Based Input Format", "Row Oriented Output:", "ROW", parent) {}
};

class ColumnFormatDialog : public CountListDialog {
public:
    explicit ColumnFormatDialog(QWidget* parent)
        : CountListDialog("Column Based Output Format", "Column Oriented Output", "COL", parent) {}
};

} // namespace viewer
