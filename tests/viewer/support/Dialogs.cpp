/*
 * Answers modal dialogs from timers while the code under test is blocked in them. The expect
 * functions append answers to a queue, and a repeating timer looks for an active modal dialog and
 * gives it the next one. Each answer checks that it has met the right kind of dialog before it
 * acts.
 */
#include "tests/viewer/support/Dialogs.h"

#include "tests/viewer/support/Widgets.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <gmock/gmock.h>

namespace test {
namespace {

// The prefix keeps a message box from passing for a dialog whose title happens to equal its text.
std::string describe(QDialog& dialog) {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    return (box ? "message: " + box->text() : "dialog: " + dialog.windowTitle()).toStdString();
}

} // namespace

Dialogs::Dialogs() {
    // An answer runs from a timer of its own, since a timer does not fire again while its slot is running.
    watch_.callOnTimeout([this] { QTimer::singleShot(0, &watch_, [this] { answerNewDialog(); }); });
    watch_.start(2);
}

Dialogs::~Dialogs() {
    EXPECT_EQ(answers_.size(), 0u) << "dialogs that never opened";
}

Dialogs& Dialogs::expect(const QString& title, Answer answer) {
    answers_.push_back([title, answer](QDialog& dialog) {
        // A failed assertion only leaves this answer. The dialog then stays open, and
        // answerNewDialog() reports and rejects it, so the test does not hang.
        ASSERT_EQ(describe(dialog), "dialog: " + title.toStdString());
        answer(dialog);
    });
    return *this;
}

Dialogs& Dialogs::expectMessage(const std::string& text, const QString& button) {
    answers_.push_back([text, button](QDialog& dialog) {
        ASSERT_THAT(describe(dialog),
                    testing::AllOf(testing::StartsWith("message: "), testing::HasSubstr(text)));
        press(dialog, button);
    });
    return *this;
}

Dialogs& Dialogs::expectFileChoice(const std::string& path) {
    answers_.push_back([path](QDialog& dialog) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&dialog)) << describe(dialog);
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        dialog.accept();
    });
    return *this;
}

Dialogs& Dialogs::expectPrintDialog() {
    // QDialog's accept(), since the print dialog's own would first look at the file.
    return expect("Print", [](QDialog& dialog) { dialog.QDialog::accept(); });
}

void Dialogs::ok(QDialog& dialog) {
    press(dialog, "OK");
}

void Dialogs::cancel(QDialog& dialog) {
    press(dialog, "Cancel");
}

void Dialogs::answerNewDialog() {
    // Becomes null if the dialog is deleted while it is being answered, which the check at the end
    // relies on.
    const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The timer goes on firing during an answer, and must not give a dialog a second one.
    if (!dialog || beingAnswered_.contains(dialog))
        return;

    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected " << describe(*dialog);
    } else {
        const Answer answer = std::move(answers_.front());
        // Removed before the answer runs, since dialogs that open meanwhile take the next answers
        // from the front.
        answers_.pop_front();
        beingAnswered_.append(dialog);
        answer(*dialog);
        // Answers nest like the dialogs they open, so the last entry is the dialog of this call.
        beingAnswered_.removeLast();
    }
    if (dialog && dialog->isVisible()) {
        ADD_FAILURE() << "left open, " << describe(*dialog);
        dialog->reject();
    }
}

} // namespace test
