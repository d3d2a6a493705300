#pragma once

#include <QDialog>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>

namespace test {

/// Plays the user's part in modal dialogs. Say what is to happen in each, in order, and then do what opens
/// them. A dialog that was not expected is cancelled and fails the test, as does one that never came.
class Dialogs {
public:
    using Answer = std::function<void(QDialog&)>;

    Dialogs();
    ~Dialogs();

    /// The answer has to close the dialog. It may open further ones on the way.
    Dialogs& expect(const QString& title, Answer answer);
    /// A message box whose text contains this, in which that button is pressed.
    Dialogs& expectMessage(const std::string& text, const QString& button = "OK");
    /// A file dialog, in which this file is chosen.
    Dialogs& expectFileChoice(const std::string& path);
    /// The print dialog, which is accepted with the printer as it stands.
    Dialogs& expectPrintDialog();

    static void ok(QDialog& dialog);
    static void cancel(QDialog& dialog);

private:
    void answerNewDialog();

    std::deque<Answer> answers_;
    QList<QDialog*> beingAnswered_;
    QTimer watch_;
};

} // namespace test
