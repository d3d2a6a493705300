/*
 * Tests how the workspace is divided into monitors and each monitor into panes. The layout is read
 * from the profile, where hand-made values of any kind may occur, or set in the Monitor Setup
 * dialog, which checks its input before it writes. The rectangles that result are compared with
 * the panes themselves, with the pane dialog's list and with the place and zoom of an open image.
 */
#include "viewer/series/MonitorLayout.h"

#include "tests/viewer/support/Workbench.h"
#include "viewer/dialogs/CSelectPaneDlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSettings>

namespace viewer {
namespace {

using test::Dialogs;
using MonitorSetup = test::Workbench;

TEST(MonitorLayout, DividesTheWorkspaceAsTheProfileSays) {
    const struct {
        Grid monitors;
        QStringList paneTexts;
        std::vector<QRect> panes;
    } cases[] = {
        {{1, 1}, {}, {{0, 0, 2048, 901}}},
        {{2, 1}, {"2 1", "1 1"}, {{0, 0, 512, 901}, {512, 0, 512, 901}, {1024, 0, 1024, 901}}},
        {{2, 2}, {}, {{0, 0, 1024, 450}, {0, 450, 1024, 450}, {1024, 0, 1024, 450}, {1024, 450, 1024, 450}}},
        {{0, -4}, {"0 3"}, {{0, 0, 2048, 300}, {0, 300, 2048, 300}, {0, 600, 2048, 300}}},
        {{1, 1}, {"wide 3"}, {{0, 0, 2048, 901}}},
        {{1, 2}, {"-1 1"}, {{0, 450, 2048, 450}}},
        {{1, 2}, {"-1 1", "2 -2"}, {{0, 0, 2048, 901}}},
        {{5, 1}, {"-1 1", "-1 1", "-1 1", "-1 1"}, {{1636, 0, 409, 901}}},
    };
    for (const auto& [monitors, paneTexts, expected] : cases) {
        QSettings profile;
        profile.clear();
        profile.beginGroup("Monitors");
        profile.setValue("NumMonitorsX", monitors.columns);
        profile.setValue("NumMonitorsY", monitors.rows);
        for (int number = 1; const QString& text : paneTexts)
            profile.setValue(QString("PaneConfigForMonitor%1").arg(number++), text);

        std::vector<QRect> rects;
        for (const Pane& pane : MonitorLayout::fromProfile().panes({2048, 901}))
            rects.push_back(pane.rect);
        EXPECT_EQ(rects, expected);
    }
}

TEST(MonitorLayout, ListsThePanesInTheirOwnOrder) {
    MonitorLayout layout;
    layout.monitors = {1, 2};
    // With twelve columns the numbers reach two digits, where sorting by text would put (10 , 0)
    // before (2 , 0). The row has to equal the index of the pane, since the selection is returned
    // as that index.
    layout.paneGrids[0] = {12, 1};
    const CSelectPaneDlg dialog(layout.panes({1200, 800}), nullptr);
    auto& list = *dialog.findChild<QListWidget*>();

    EXPECT_EQ(list.item(2)->text(), "Monitor (0 , 0), Logical Pane (2 , 0)");
    EXPECT_EQ(list.item(12)->text(), "Monitor (0 , 1), Logical Pane (0 , 0)");
    EXPECT_EQ(dialog.selection(), std::nullopt);
    list.setCurrentRow(10);
    EXPECT_EQ(dialog.selection(), 10);
}

TEST_F(MonitorSetup, RebuildsThePanesAndRefitsEveryImage) {
    usePanes(3, 2);
    // Pane 5 is the last of six. The new layout has only four, so the series has to move to the
    // new last one.
    open(test::slope({400, 400}), 5);

    dialogs.expect("Monitor Setup", [](QDialog& dialog) {
        const auto edits = dialog.findChildren<QLineEdit*>();
        EXPECT_EQ(edits[0]->text() + edits[1]->text(), "32");
        edits[0]->setText("1");
        edits[1]->setText("0");
        test::press(dialog, "2x2 (Four Monitors, Square Grid)");
        Dialogs::ok(dialog);
    });
    press("Monitor Setup");

    ASSERT_EQ(frame.panes().size(), 4u);
    const QRect lastPane = frame.panes().back().rect;
    EXPECT_EQ(lastPane.left(), 800);
    EXPECT_EQ(view().parentWidget()->geometry(), lastPane);
    // The image is fitted again to the smaller pane, with 4 pixels free above and below.
    EXPECT_DOUBLE_EQ(document().zoom(), (lastPane.height() - 8) / 400.0);
    EXPECT_EQ(QSettings().value("Monitors/NumMonitorsY"), 2);
    // The 0 is stored as it was typed; it still gives each monitor one row of panes.
    EXPECT_EQ(QSettings().value("Monitors/PaneConfigForMonitor1"), "1 0");
}

TEST_F(MonitorSetup, WritesNothingWhenACountIsRefused) {
    const QStringList refused{"17", "-1", "two", ""};
    dialogs.expect("Monitor Setup", [&](QDialog& dialog) {
        for (const QString& text : refused) {
            dialog.findChildren<QLineEdit*>().last()->setText(text);
            // The message opens while OK is being handled, so it must be expected first. The
            // dialog stays open after each refusal.
            dialogs.expectMessage("between 0 and 16");
            Dialogs::ok(dialog);
            EXPECT_TRUE(dialog.isVisible());
        }
        Dialogs::cancel(dialog);
    });
    press("Monitor Setup");

    EXPECT_EQ(QSettings().allKeys(), QStringList());
    EXPECT_TRUE(frame.panes().empty());
}

} // namespace
} // namespace viewer
