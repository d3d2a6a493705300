#pragma once

#include <QComboBox>

namespace viewer {

/// A list that can also be typed into. On losing the focus, a text that is not exactly one of the items
/// gives way to the usual one.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    ChoiceBox(const QStringList& items, const QString& usual);

    /// Always one of the items.
    QString choice() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showChoice(const QString& item);

    QString usual_;
};

} // namespace viewer
