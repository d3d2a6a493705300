/*
 * Walks through the chain of print dialogs, from "Dicom Print" by way of "New Film Box" to "Image
 * Display Format" and the dialogs for rows and columns, and checks the film session that results.
 * A test first queues its answers and the messages it expects, then starts the chain. An answer
 * that opens a further dialog waits until that one has closed before it presses its own next
 * button. The queue therefore reads from the outermost dialog inwards, while refusals come back
 * outwards.
 */
#include "tests/viewer/support/Workbench.h"
#include "viewer/film/dialogs/DicomPrintDialog.h"

#include <QTest>

#include <gmock/gmock.h>

namespace viewer {
namespace {

using test::Dialogs;
using test::field;
using Entries = std::vector<std::pair<QString, QString>>;

/// Fills in the fields with those labels, and then presses the buttons in turn.
Dialogs::Answer answer(const Entries& entries, const QStringList& buttons) {
    // Captures by copy, because the answer runs after the arguments of this call are gone.
    return [=](QDialog& dialog) {
        for (const auto& [label, text] : entries)
            field(dialog, label).setText(text);
        for (const QString& button : buttons)
            test::press(dialog, button);
    };
}

Dialogs::Answer pressing(const QStringList& buttons) {
    return answer({}, buttons);
}

/// Tries each text in the field with OK, and then cancels.
Dialogs::Answer trying(const QString& label, const QStringList& texts) {
    return [=](QDialog& dialog) {
        for (const QString& text : texts)
            answer({{label, text}}, {"OK"})(dialog);
        // A refused text must leave the dialog open; had OK closed it, the next text would have no
        // dialog to go to.
        EXPECT_TRUE(dialog.isVisible());
        Dialogs::cancel(dialog);
    };
}

class FilmDialogs : public test::Workbench {
protected:
    // The session belongs to the fixture and outlives the dialog, so the films of several calls
    // add up.
    bool compose() { return DicomPrintDialog(session, &frame).exec() == QDialog::Accepted; }

    /// The way down to "Image Display Format" and, with OK in each dialog, back up.
    Dialogs& expectChainTo(Dialogs::Answer formatAnswer) {
        // Pressing "New Film Box" comes back after the inner dialogs have closed, and OK follows
        // then. The returned queue lets a test add the dialogs that formatAnswer opens.
        return dialogs.expect("Dicom Print", pressing({"New Film Box", "OK"}))
            .expect("New Film Box", pressing({"Image Display Format", "OK"}))
            .expect("Image Display Format", formatAnswer);
    }

    const FilmBox& lastFilm() const { return session.filmBoxes().back(); }

    FilmSession session;
    const QString customLabel = "Number of rows and columns (Range 1-25)";
};

TEST_F(FilmDialogs, BuildEachOfTheSixFormats) {
    // A null dialog means that the option opens none. The format has columns before rows and
    // normalised numbers: row 2 and column "03" give STANDARD\3,2 with 6 boxes. Without an entry
    // the column dialog's own 1 is used.
    const struct {
        const char* option;
        const char* dialog;
        Entries entries;
        const char* format;
        std::size_t boxes;
    } cases[] = {
        {"Standard", "Standard Output Format", {{"Row", "2"}, {"Column", "03"}}, "STANDARD\\3,2", 6},
        {"Row Oriented", "Row Based Input Format", {{"Row Oriented Output:", "1, 3"}}, "ROW\\1,3", 4},
        {"Column Oriented", "Column Based Output Format", {}, "COL\\1", 1},
        {"Slide", nullptr, {}, "SLIDE", 6 * 8},
        {"Super Slide", nullptr, {}, "SUPERSLIDE", 5 * 7},
        {"Custom", "Custom Output Format", {{customLabel, "4"}}, "STANDARD\\4,4", 16},
    };
    for (const auto& [option, dialog, entries, format, boxes] : cases) {
        expectChainTo(pressing({option, "OK"}));
        if (dialog)
            dialogs.expect(dialog, answer(entries, {"OK"}));
        ASSERT_TRUE(compose());
        EXPECT_EQ(lastFilm().imageDisplayFormat.text(), format);
        EXPECT_EQ(lastFilm().imageBoxes.size(), boxes);
    }
    EXPECT_EQ(session.filmBoxCount(), 6);
}

TEST_F(FilmDialogs, RecordTheAttributesAndShowOneDialogAtATime) {
    dialogs
        .expect("Dicom Print",
                [this](QDialog& dialog) {
                    EXPECT_EQ(session.printPriority() + session.mediumType() + session.filmSessionLabel(),
                              "MEDPAPER");
                    answer({{"Number Of Copies", "10"},
                            {"Print Priority", "LOW"},
                            {"Medium Type", "wood"},
                            {"Film Session Label", QString(100, 'a')}},
                           {"New Film Box", "OK"})(dialog);
                })
        .expect("New Film Box", answer({{"Film Orientation", "LANDSCAPE"},
                                        {"Film Size ID", "14INX17IN"},
                                        {"Maximum Density", "65515"},
                                        {"Minimum Density", "20"}},
                                       {"Image Display Format", "OK"}))
        .expect("Image Display Format", [this](QDialog& dialog) {
            // The outer dialogs are still running, but must be hidden while an inner one is open.
            for (QDialog* other : frame.findChildren<QDialog*>())
                EXPECT_EQ(other->isVisible(), other == &dialog);
            pressing({"Slide", "OK"})(dialog);
        });
    ASSERT_TRUE(compose());

    // Copies get a plus sign, "wood" is not taken and PAPER remains, and the label of 100
    // characters is cut to 63. The magnification was left alone and shows its default.
    EXPECT_THAT((QStringList{session.numberOfCopies(), session.printPriority(), session.mediumType(),
                             session.filmSessionLabel(), lastFilm().filmOrientation.text(),
                             lastFilm().magnificationType.text()}),
                testing::ElementsAre("+10", "LOW", "PAPER", QString(63, 'a'), "LANDSCAPE", "BILINEAR"));
    EXPECT_EQ(std::pair(int(lastFilm().maxDensity), int(lastFilm().minDensity)), std::pair(65515, 20));
    EXPECT_EQ(lastFilm().imageBoxes.size(), 13u * 11);
}

TEST_F(FilmDialogs, ATextThatIsNotInItsListGivesWayOnLeavingIt) {
    dialogs.expect("Dicom Print", [](QDialog& dialog) {
        dialog.activateWindow();
        // Moving the focus by keyboard needs an active window, and the window system may take a
        // while to activate it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        QLineEdit& priority = field(dialog, "Print Priority");
        // The comparison is case sensitive: "high" falls back to MED, and not to the HIGH that was
        // kept before.
        for (const auto& [typed, kept] : {std::pair("HIGH", "HIGH"), {"high", "MED"}}) {
            priority.setFocus();
            priority.clear();
            QTest::keyClicks(dialog.focusWidget(), typed);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(priority.text(), kept);
        }
        Dialogs::cancel(dialog);
    });
    EXPECT_FALSE(compose());
}

TEST_F(FilmDialogs, RefuseOkUntilTheNextDialogHasBeenAnswered) {
    // Cancelling "Standard Output Format" leaves no option chosen, so OK is refused in the format
    // dialog. Cancelling that one leaves the film without a format, and cancelling the film leaves
    // the session without a film, hence three messages from the inside out.
    dialogs.expect("Dicom Print", pressing({"New Film Box", "OK", "Cancel"}))
        .expect("New Film Box", pressing({"Image Display Format", "OK", "Cancel"}))
        .expect("Image Display Format", pressing({"Standard", "OK", "Cancel"}))
        .expect("Standard Output Format", Dialogs::cancel)
        .expectMessage("Choose one option")
        .expectMessage("Choose an Image Display Format")
        .expectMessage("Choose a new Film Box");
    EXPECT_FALSE(compose());
    EXPECT_EQ(session.filmBoxCount(), 0);
}

TEST_F(FilmDialogs, RefusedNumbersLeaveTheEarlierFormatInForce) {
    // Slide is chosen first, and the later dialogs end in a cancel that must bring it back. The
    // second Standard tries 1000 by 1000, where either number is allowed but the product is far
    // above 10000; in the row list, 5 and 99999 exceed that limit as a sum.
    expectChainTo([](QDialog& dialog) {
        pressing({"Slide", "Standard", "Standard", "Custom", "Row Oriented"})(dialog);
        EXPECT_TRUE(test::button(dialog, "Slide").isChecked());
        EXPECT_FALSE(test::button(dialog, "Row Oriented").isChecked());
        Dialogs::ok(dialog);
    })
        .expect("Standard Output Format", trying("Column", {"0", "1001"}))
        .expectMessage("between 1 and 1000")
        .expectMessage("between 1 and 1000")
        .expect("Standard Output Format", answer({{"Row", "1000"}, {"Column", "1000"}}, {"OK", "Cancel"}))
        .expectMessage("at most 10000 image boxes")
        .expect("Custom Output Format", trying(customLabel, {"26"}))
        .expectMessage("between 1 and 25")
        // OK is disabled for all but the last.
        .expect("Row Based Input Format", trying("Row Oriented Output:", {"", "1,,3", "0,1", "5,99999"}))
        .expectMessage("at most 10000 image boxes");
    ASSERT_TRUE(compose());
    EXPECT_EQ(lastFilm().imageDisplayFormat.text(), "SLIDE");
}

TEST_F(FilmDialogs, RefuseADensityOrCopiesOutOfRangeAndATwentyFirstFilm) {
    // Nineteen films leave room for one. The first "New Film Box" adds it, the second is refused
    // without a dialog, and then OK fails on the 11 copies.
    for (int film = 0; film < 19; ++film)
        session.pushFilmBox({});
    dialogs
        .expect("Dicom Print",
                answer({{"Number Of Copies", "11"}}, {"New Film Box", "New Film Box", "OK", "Cancel"}))
        .expect("New Film Box",
                [](QDialog& dialog) {
                    // 65516 is one above the range and is refused at OK; the dialog stays open,
                    // and 0, the lowest value allowed, goes through.
                    answer({{"Minimum Density", "65516"}}, {"Image Display Format", "OK"})(dialog);
                    answer({{"Minimum Density", "0"}}, {"OK"})(dialog);
                })
        .expect("Image Display Format", pressing({"Slide", "OK"}))
        .expectMessage("between 0 and 65515")
        .expectMessage("at most 20 film boxes")
        .expectMessage("between 1 and 10");
    EXPECT_FALSE(compose());
    // Cancelling the outer dialog does not take back the film already added.
    EXPECT_EQ(session.filmBoxCount(), 20);
}

TEST_F(FilmDialogs, AFilmWhoseFormatWasTakenBackCountsButHasNoBoxes) {
    // The second visit to the format dialog is cancelled without a choice, which takes back the
    // Slide of the first. A message reports the unknown format, but the film is still added, with
    // no boxes.
    dialogs.expect("Dicom Print", pressing({"New Film Box", "OK"}))
        .expect("New Film Box", pressing({"Image Display Format", "Image Display Format", "OK"}))
        .expect("Image Display Format", pressing({"Slide", "OK"}))
        .expect("Image Display Format", pressing({"OK", "Cancel"}))
        .expectMessage("Choose one option")
        .expectMessage("Unknown Image Display Format\n Please redefine.");
    ASSERT_TRUE(compose());
    EXPECT_TRUE(lastFilm().imageBoxes.empty());
}

TEST_F(FilmDialogs, TheToolbarCommandEndsInAPreviewOnlyAfterOk) {
    dialogs.expect("Dicom Print", Dialogs::cancel);
    press("DICOM Print");
    EXPECT_FALSE(frame.findChild<QMainWindow*>());

    expectChainTo(pressing({"Slide", "OK"}));
    press("DICOM Print");
    const auto* preview = frame.findChild<QMainWindow*>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->windowTitle(), "DICOM Print Preview");
    EXPECT_EQ(preview->geometry(), QRect(200, 200, 690, 490));
    EXPECT_TRUE(preview->windowFlags() & Qt::WindowStaysOnTopHint);
}

} // namespace
} // namespace viewer
