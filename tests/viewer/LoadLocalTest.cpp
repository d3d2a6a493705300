/*
 * Tests opening DICOM images from a disc through the frame's dialogs. A test takes or writes a
 * DICOMDIR, lines up its answers to the coming dialogs and then presses a button; the dialogs run
 * within that press, so the answers must come first. Load Local asks for a directory file and
 * shows its images in the Browser, while Worklist goes straight to the Browser with the directory
 * loaded before. An image chosen there gets a pane in the next dialog and becomes a series of the
 * frame.
 */
#include "dicom/core/Text.h"
#include "tests/viewer/support/DicomImages.h"
#include "tests/viewer/support/Workbench.h"
#include "viewer/dialogs/CDicomConsoleDlg.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

namespace viewer {
namespace {

using test::Dialogs;
using test::DicomImage;
using test::looksLike;

class LoadLocal : public test::Workbench {
protected:
    /// Chooses an image in the Browser by one of the lines under it.
    void expectBrowser(int entry) {
        // The entry is captured by value because the handler runs during a later press, when this
        // function has long returned.
        dialogs.expect("Browser", [entry](QDialog& dialog) {
            EXPECT_FALSE(test::button(dialog, "OK").isEnabled());
            auto& tree = *dialog.findChild<QTreeWidget*>();
            // The third line under an image is its Study ID. Choosing any such line has to work
            // like choosing the image itself.
            tree.setCurrentItem(tree.topLevelItem(entry)->child(2));
            Dialogs::ok(dialog);
        });
    }

    /// -1 selects no line.
    void expectPaneChoice(int pane) {
        dialogs.expect("Select Pane For New Series", [pane](QDialog& dialog) {
            dialog.findChild<QListWidget*>()->setCurrentRow(pane);
            Dialogs::ok(dialog);
        });
    }

    const std::string pydicomDisc = test::pydicomFile("test_files/dicomdirtests/DICOMDIR");
};

TEST_F(LoadLocal, PutsTheImagesOfADiscIntoTheChosenPanes) {
    const std::string modalities[] = {"CR", "CT", "MR", "XA"};
    // Each image gets a black band of its own width at the left, so that a mix-up shows: 2 + 17 =
    // 19 columns for CR, 21 for CT, 29 for MR and 23 for XA.
    for (const std::string& modality : modalities)
        DicomImage{.modality = modality,
                   .changes =
                       "pixels[:, :, :" + std::to_string(modality[0] - 'A' + modality[1] - 'A') + "] = 0"}
            .writeTo(folder / modality);
    const std::string disc = test::writeDicomDir(folder.path(), "CR CT MR XA");
    usePanes(2, 2);

    // One file choice serves all four images, since Worklist keeps using the directory that Load
    // Local has read.
    dialogs.expectFileChoice(disc);
    for (int entry = 0; entry < 4; ++entry) {
        expectBrowser(entry);
        // The panes are filled from the last to the first, so a pane number taken for a series
        // number would be noticed.
        expectPaneChoice(3 - entry);
        press(entry == 0 ? "Load Local" : "Worklist");
    }

    for (int series = 0; const std::string& modality : modalities) {
        EXPECT_EQ(view(series).parentWidget()->geometry(), frame.panes()[3 - series].rect);
        EXPECT_EQ(view(series).overlayLines(),
                  (QStringList{(folder / modality).c_str(), "DOE, JOHN", ("P" + modality).c_str(), "S1"}));
        EXPECT_TRUE(looksLike(imageOnScreen(series), test::referenceRendering(folder / modality, "+Wm"), 2));
        ++series;
    }

    // The first load goes to pane 2. The second names no pane and must follow it there; the loop
    // above had ended in pane 0.
    expectBrowser(0);
    expectPaneChoice(2);
    press("Worklist");
    expectBrowser(1);
    expectPaneChoice(-1);
    press("Worklist");
    EXPECT_EQ(frame.series().back()->pane(), 2);
}

TEST_F(LoadLocal, TheBrowserShowsEachImageWithItsKeys) {
    DicomImage{.changes =
                   "image.SpecificCharacterSet, image.PatientName = 'ISO_IR 100', 'B\\xe9rard^Zo\\xeb'\n"
                   "image.SOPInstanceUID = '1.2.3'"}
        .writeTo(folder / "ONE");

    dialogs.expectFileChoice(test::writeDicomDir(folder.path(), "ONE"))
        .expect("Browser", [&](QDialog& dialog) {
            QStringList lines;
            // The iterator visits an image before the lines under it, which gives the order of the
            // expected list.
            for (QTreeWidgetItemIterator line(dialog.findChild<QTreeWidget*>()); *line; ++line)
                lines << (*line)->text(0);
            EXPECT_EQ(lines, (QStringList{(folder / "ONE").c_str(), "Patient Name: Bérard, Zoë",
                                          "Patient ID: PCT", "Study ID: S1", "Instance UID: 1.2.3"}));
            Dialogs::cancel(dialog);
        });
    press("Load Local");
}

TEST_F(LoadLocal, ShowsANameInTheCharacterSetOfItsRecordsAsItsTwinInUtf8) {
    // Python encodes each name; "王^玘明" has a byte of "^" within a character in GB18030, "山本^修" one of
    // a backslash in ISO 2022 IR 87, and "王嘰^明" one of a backslash in GBK.
    const std::pair<std::string, std::string> spellings[] = {
        {"['GB18030']", "'王^玘明'.encode('gb18030')"},
        {"['ISO_IR 192']", "'王^玘明'.encode()"},
        {"['', 'ISO 2022 IR 87']", "'=山田^太郎=やまだ^たろう'.encode('iso2022_jp')"},
        {"['ISO_IR 192']", "'=山田^太郎=やまだ^たろう'.encode()"},
        {"['', 'ISO 2022 IR 87']", "'山本^修'.encode('iso2022_jp')"},
        {"['GBK']", "'王嘰^明'.encode('gbk')"},
    };
    // The names are collected with spaces between them, as writeDicomDir expects. Each image has a
    // patient ID of its own, even where two images share a name.
    std::string names;
    for (int image = 0; const auto& [terms, name] : spellings) {
        const std::string file = "N" + std::to_string(image++);
        DicomImage{.changes = "image.SpecificCharacterSet, image.PatientName = " + terms + ", " + name +
                              "\n" + "image.PatientID = '" + file + "'"}
            .writeTo(folder / file);
        names += " " + file;
    }
    dialogs.expectFileChoice(test::writeDicomDir(folder.path(), names));
    // In the order of the spellings, so the first two pairs of twins must each give the same text.
    // The "=" separates the groups of a name; where the first group is empty, the ideographic one
    // is shown.
    const QString shown[] = {"王, 玘明", "王, 玘明", "山田, 太郎", "山田, 太郎", "山本, 修", "王嘰, 明"};

    for (int entry = 0; entry < std::ssize(shown); ++entry) {
        dialogs.expect("Browser", [&](QDialog& dialog) {
            auto& tree = *dialog.findChild<QTreeWidget*>();
            // The image is looked up by its path, so the test does not depend on the order of the
            // entries in the tree. The search covers only the top level.
            QTreeWidgetItem* image =
                tree.findItems((folder / ("N" + std::to_string(entry))).c_str(), Qt::MatchExactly).at(0);
            EXPECT_EQ(image->child(0)->text(0), "Patient Name: " + shown[entry]);
            tree.setCurrentItem(image);
            Dialogs::ok(dialog);
        });
        expectPaneChoice(0);
        press(entry == 0 ? "Load Local" : "Worklist");
        EXPECT_EQ(view(entry).overlayLines().at(1), shown[entry]);
        EXPECT_EQ(frame.findChild<QComboBox*>()->itemText(entry),
                  shown[entry] + " " + (folder / ("N" + std::to_string(entry))).c_str());
    }
}

TEST_F(LoadLocal, CancelOpensNothingButKeepsTheDirectory) {
    // Cancelling the Browser opens no series, yet the directory has been read and stays in use.
    dialogs.expectFileChoice(pydicomDisc).expect("Browser", Dialogs::cancel);
    press("Load Local");
    // Cancelling the file choice must not drop that directory: the Worklist below still finds its
    // first image.
    dialogs.expect("Open", Dialogs::cancel);
    press("Load Local");
    expectBrowser(0);
    dialogs.expect("Select Pane For New Series", Dialogs::cancel);
    press("Worklist");
    EXPECT_TRUE(frame.series().empty());
}

TEST_F(LoadLocal, ADirectoryThatCannotBeReadSaysSoAndReplacesTheLastOne) {
    dialogs.expectFileChoice(pydicomDisc).expect("Browser", Dialogs::cancel);
    press("Load Local");

    test::writeFile(folder / "DICOMDIR", "not a directory");
    dialogs.expectFileChoice(folder / "DICOMDIR").expectMessage("error reading file");
    press("Load Local");
    // No answer is lined up for this press, as no Browser may open: the failed directory has taken
    // the place of the good one.
    press("Worklist");

    // The console is created after the error and still lists it, so messages must be kept even
    // while no console exists.
    CDicomConsoleDlg console;
    console.show();
    const auto& lines = *console.findChild<QListWidget*>();
    EXPECT_TRUE(lines.item(lines.count() - 1)->text().startsWith("Exception caught: "));
}

TEST_F(LoadLocal, AnOddValueInTheDirectoryIsNamedByItsAttributeAndItsRecord) {
    std::string directory = test::readFile(pydicomDisc);
    // The new text has eight characters like the old one, so every length and offset in the
    // directory stays valid and only the date is wrong.
    test::writeFile(folder / "DICOMDIR", directory.replace(directory.find("20010101"), 8, "1 Jan 01"));
    dialogs.expectFileChoice(folder / "DICOMDIR")
        .expectMessage("[(0008,0020) StudyDate in the STUDY record at offset 510 in (0004,1220)");
    press("Load Local");
}

TEST_F(LoadLocal, AnImageOfTheDiscThatIsEmptyOrCutShortSaysSo) {
    const std::string image = folder / "CT";
    DicomImage{.modality = "CT"}.writeTo(image);
    const std::string whole = test::readFile(image);
    // The directory is written while the image is still whole. The loop below then damages the
    // file under the same path, so the Browser goes on listing it and the error comes only when it
    // is opened.
    dialogs.expectFileChoice(test::writeDicomDir(folder.path(), "CT")).expect("Browser", Dialogs::cancel);
    press("Load Local");

    // Six bytes of the header of its Pixel Data.
    const std::size_t pixelData = whole.rfind("\xE0\x7F\x10\x00");
    const std::pair<std::string, std::string> cases[] = {
        {"", "the file is empty"},
        {whole.substr(0, pixelData + 6),
         "the file ends inside an element at offset 0x" + dicom::toHexString(std::uint32_t(pixelData)) +
             ", or holds 6 bytes after its last element that make no element"},
    };
    // Both cases name the file and the cause, and neither may leave a series behind.
    for (const auto& [content, cause] : cases) {
        test::writeFile(image, content);
        expectBrowser(0);
        expectPaneChoice(0);
        dialogs.expectMessage("DFileContext: error reading file\n\n" + image + "\n" + cause);
        press("Worklist");
    }
    EXPECT_TRUE(frame.series().empty());
}

} // namespace
} // namespace viewer
