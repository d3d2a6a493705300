/*
 * Tests the main frame's commands on series, panes, the series list and printing. The fixture
 * names each series by one letter, which is also the end of its file path, so a string such as
 * "bd" tells which series are visible. Three states are kept apart throughout: what is visible,
 * what is selected by clicks, and what the list names. Commands are given by button or by menu,
 * and the answers to dialogs are lined up before the command that opens them.
 */
#include "tests/support/Command.h"
#include "tests/viewer/support/Workbench.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QTest>

#include <gmock/gmock.h>

namespace viewer {
namespace {

using testing::ElementsAre;

class MainFrame : public test::Workbench {
protected:
    /// Opens a series for each letter, named after it.
    void openAll(std::string_view names, int pane = 0) {
        for (char name : names)
            open(test::slope({200, 200}), pane, {name});
    }

    // Relies on the path ending in the letter that openAll gave as the file's name.
    char nameOf(int series) const { return document(series).details().filePathText.toStdString().back(); }

    /// The names of the series whose windows are visible.
    std::string shown() const {
        // The letters come in the order in which the series were opened, not in the order of their
        // panes.
        std::string names;
        for (int series = 0; series < std::ssize(frame.series()); ++series)
            if (view(series).isVisible())
                names += nameOf(series);
        return names;
    }

    /// The name of the series that the list names, or none.
    std::string chosen() const {
        const std::string item = list().currentText().toStdString();
        // An item holds the patient's name and then the path, so its last character is the series'
        // letter. The list can also stand on no item at all.
        return item.empty() ? "" : item.substr(item.size() - 1);
    }

    /// Clicks the image of the series of that name.
    void clickOn(char name, Qt::KeyboardModifiers keys = {}) {
        int series = 0;
        // The loop has no other end, so a series of that name must be open.
        while (nameOf(series) != name)
            ++series;
        QTest::mouseClick(&viewport(series), Qt::LeftButton, keys);
    }

    /// Gives the one monitor so many pane columns by way of Monitor Setup.
    void setUpPanes(const char* columns) {
        dialogs.expect("Monitor Setup", [columns](QDialog& dialog) {
            // The first edit field of the dialog holds the columns.
            dialog.findChild<QLineEdit*>()->setText(columns);
            test::Dialogs::ok(dialog);
        });
        press("Monitor Setup");
    }

    QComboBox& list() const { return *frame.findChild<QComboBox*>(); }
};

TEST_F(MainFrame, CoversEveryMonitorAndItsCommandsDoNothingWithoutASeries) {
    EXPECT_EQ(frame.geometry(), QRect(0, 0, 1600, 900));
    EXPECT_TRUE(frame.windowFlags() & Qt::FramelessWindowHint);

    // With no series open, none of these may fail, open a dialog or start the playback.
    for (const char* name : {"Worklist", "Close", "Go To", "Annotate", "Tile", "Stack", "Next Series",
                             "Previous Series", "Negative", "Last Frame", "Play"})
        press(name);
    test::choose(frame, "Print");
    EXPECT_FALSE(frame.cine().isPlaying());
    EXPECT_TRUE(frame.panes().empty());
}

TEST_F(MainFrame, AboutShowsTheVersion) {
    dialogs.expect("About KLV", [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChildren<QLabel*>().last()->text(), "Kelvane Version 2.0");
        test::Dialogs::ok(dialog);
    });
    test::choose(frame, "About Kelvane...");
}

TEST_F(MainFrame, StepsThroughTheSeriesOfAPaneInACircle) {
    openAll("abc");
    EXPECT_EQ(list().currentText().toStdString(), "DOE, JANE " + folder / "c");
    EXPECT_EQ(shown(), "c");

    // The steps start at c, the last of three: Next wraps round to a, Previous wraps back to c and
    // then goes to b. Stack and Tile leave b where it is.
    for (const auto& [command, expected] : {std::pair("Next Series", "a"),
                                            {"Previous Series", "c"},
                                            {"Previous Series", "b"},
                                            {"Stack", "b"},
                                            {"Tile", "b"}}) {
        press(command);
        EXPECT_EQ(shown(), expected) << command;
    }
    // Choosing in the list alone changes nothing on the screen; Go To brings the series forward
    // and selects it.
    list().setCurrentIndex(0);
    EXPECT_EQ(shown(), "b");
    press("Go To");
    EXPECT_EQ(shown(), "a");
    EXPECT_THAT(frame.selectedDocuments(), ElementsAre(&document(0)));
}

TEST_F(MainFrame, ClosingASeriesLeavesEachPaneShowingTheRightOne) {
    usePanes(2, 1);
    openAll("abcd", 0);
    openAll("e", 1);
    list().setCurrentIndex(2);
    press("Go To");

    // The list holds abcde at first, and what remains of them after that.
    for (const auto& [item, expected] : {std::pair(0, "ce"), {2, "ce"}, {1, "be"}, {1, "b"}, {0, ""}}) {
        list().setCurrentIndex(item);
        press("Close");
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(list().count(), std::ssize(frame.series()));
    }
}

TEST_F(MainFrame, ANewLayoutKeepsWhatWasShownAndLeavesNoHiddenImageSelected) {
    usePanes(4, 1);
    openAll("ab", 0);
    openAll("cd", 1);
    openAll("e", 2);
    openAll("f", 3);
    // The same number of columns again rebuilds the panes, and each must show what it showed
    // before.
    setUpPanes("4");
    EXPECT_EQ(shown(), "bdef");

    // Where panes merge, the selected series comes before the one in the list and the pane's own.
    QTest::mouseClick(&viewport(4), Qt::LeftButton);
    setUpPanes("2");
    EXPECT_EQ(shown(), "be");
    EXPECT_EQ(list().currentIndex(), 4);

    // Now e and b are both selected and only one pane is left. The one clicked last, b, stays in
    // front, and e loses its selection as it becomes hidden.
    QTest::mouseClick(&viewport(1), Qt::LeftButton, Qt::ShiftModifier);
    setUpPanes("1");
    EXPECT_EQ(shown(), "b");
    EXPECT_THAT(frame.selectedDocuments(), ElementsAre(&document(1)));
}

TEST_F(MainFrame, CloseTakesTheSeriesThatWasChosenLastByAClickOrInTheList) {
    usePanes(3, 1);
    openAll("ab", 0);
    openAll("c", 1);
    openAll("d", 2);
    clickOn('c');
    EXPECT_EQ(chosen(), "c");
    EXPECT_EQ(shown(), "bcd");

    // With two panes d comes into the pane of c, where the selected c stays in front.
    setUpPanes("2");
    EXPECT_EQ(shown(), "bc");
    press("Close");
    EXPECT_EQ(shown(), "bd");
    EXPECT_EQ(chosen(), "") << "d has taken the place of c, but nobody chose it";
    // The list names nothing and nothing is selected, so this Close has no effect.
    press("Close");
    EXPECT_EQ(shown(), "bd");

    // A click adds to the selection with Shift and brings nothing forward. The list then goes to what is
    // still selected.
    clickOn('b');
    clickOn('d', Qt::ShiftModifier);
    EXPECT_EQ(chosen(), "d");
    press("Close");
    EXPECT_EQ(shown(), "b");
    EXPECT_EQ(chosen(), "b");
    press("Close");
    // Closing b brings a forward in its pane, but a is not chosen by that. It takes a choice in
    // the list before Close acts on it.
    EXPECT_EQ(shown(), "a");
    EXPECT_EQ(chosen(), "");

    list().setCurrentIndex(0);
    press("Close");
    EXPECT_TRUE(frame.series().empty());
}

TEST_F(MainFrame, OperationsActOnEverySelectedImageAndNoOther) {
    usePanes(3, 1);
    for (int pane : {0, 1, 2})
        open(test::slope({30, 20}), pane);
    // The series opened last, 2, is already selected, and the Shift click adds 0.
    QTest::mouseClick(&viewport(0), Qt::LeftButton, Qt::ShiftModifier);
    press("Rotate Clockwise");

    // A quarter turn makes 30 x 20 into 20 x 30, so a width of 20 marks a rotated image.
    for (const auto& [series, width] : {std::pair(0, 20), {1, 30}, {2, 20}})
        EXPECT_EQ(imageOnScreen(series).width(), width);
}

TEST_F(MainFrame, PanesFollowTheRoomThatTheBarsLeave) {
    openAll("a");
    const int before = view().height();
    test::choose(frame, "Toolbar");
    // The layout reacts to the hidden toolbar by way of posted events, so the new size is there
    // only after they are handled.
    QCoreApplication::processEvents();
    EXPECT_GT(view().height(), before);
    EXPECT_EQ(view().size(), frame.centralWidget()->size());
}

TEST_F(MainFrame, PrintsTheSelectedImageAtItsSizeOnTheScreenOrAsLargeAsThePageAllows) {
    open(test::slope({192, 96}));
    frame.printer().setOutputFileName(QString::fromStdString(folder / "page.pdf"));
    const auto printedResolution = [&](double zoom) {
        document().setZoom(zoom, true);
        // The old page is removed first, so that a print that writes nothing cannot be measured by
        // it.
        std::filesystem::remove(folder / "page.pdf");
        dialogs.expect("Print", [](QDialog& dialog) { test::press(dialog, "Print"); });
        test::choose(frame, "Print");
        return std::stoi(
            test::outputOf("pdfimages -list " + folder / "page.pdf" + " | awk 'NR == 3 {print $13}'"));
    };
    // At zoom 2 the 192 pixels take 384 on the screen, which at 96 per inch is 4 inches, and 192 /
    // 4 = 48. At 4.9 they would need 9.8 inches; about 8 fit on the page, which gives 192 / 8 =
    // 24.
    EXPECT_EQ(printedResolution(2), 48);
    EXPECT_NEAR(printedResolution(4.9), 24, 1);
}

TEST_F(MainFrame, PrintsAnImageWithoutLossOrSaysThatItCouldNot) {
    const CImageDoc& image = open(test::slope({192, 96}));
    const auto printTo = [&](const std::string& path) {
        frame.printer().setOutputFileName(QString::fromStdString(path));
        test::choose(frame, "Print");
    };
    dialogs.expectPrintDialog().expectMessage("The image could not be printed.");
    // This device can be opened, but every write to it fails as if the disk were full, so the
    // error arises only while printing.
    printTo("/dev/full");

    dialogs.expectPrintDialog();
    printTo(folder / "page.pdf");
    test::outputOf("pdfimages -png " + folder / "page.pdf " + folder / "printed");
    EXPECT_TRUE(
        test::looksLike(QImage(QString::fromStdString(folder / "printed-000.png")), image.shownImage()));
}

TEST_F(MainFrame, ASeriesHoldsTheFilesThatOpened) {
    // This puts a readable file named "a" into the folder.
    openAll("a");
    SeriesDocManager series(0, frame);
    int failures = 0;
    // The missing file comes first, so a failure must be reported without ending the loop over the
    // rest. The result counts only the files that opened.
    EXPECT_EQ(
        series.openFiles({folder / "missing", folder / "a"}, [&](const std::exception&) { ++failures; }), 1);
    EXPECT_EQ(series.frames().size(), 1u);
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace viewer
