/*
 * Prints through a real queue or into a PDF file and reads the page numbers back from the document
 * that results. A test first queues what the user does in the print dialog and in a message after
 * it, then calls print(), during which those answers are used up in order. The digits found in the
 * PDF show which pages were printed, how often and in what order.
 */
#include "viewer/dialogs/PrintJob.h"

#include "tests/support/Command.h"
#include "tests/viewer/support/Dialogs.h"
#include "tests/viewer/support/PrintServer.h"
#include "tests/viewer/support/Widgets.h"

#include <QComboBox>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace viewer {
namespace {

/// A job of three pages, each of which bears its number, and a printer that is a real queue.
class Printing : public testing::Test {
protected:
    Printing() { printer.setPrinterName("film"); }

    /// Does that in the print dialog, and then presses "Print".
    test::Dialogs& expectPrintDialog(const test::Dialogs::Answer& choose = [](QDialog&) {}) {
        return dialogs.expect("Print", [choose](QDialog& dialog) {
            choose(dialog);
            test::press(dialog, "Print");
        });
    }

    void print() {
        const auto drawPage = [](QPainter& page, int index) {
            page.drawText(100, 100, QString::number(index + 1));
        };
        PrintJob{3, drawPage, "It failed."}.run(printer, nullptr);
    }

    // pdftotext writes the text to standard output and tr drops all but the digits, so three pages
    // printed backwards give "321".
    static std::string pagesOf(const std::string& pdf) {
        return test::outputOf("pdftotext " + pdf + " - | tr -cd 0-9");
    }

    test::PrintServer server;
    test::Dialogs dialogs;
    QPrinter printer;
};

TEST_F(Printing, AQueueGetsTheJobOrItsRefusalIsShown) {
    expectPrintDialog();
    print();
    EXPECT_EQ(pagesOf(server.firstDocument()), "123");

    // The queue still exists but refuses new jobs, so the print dialog opens as before and the
    // message comes after it.
    server.administer("cupsreject film");
    expectPrintDialog().expectMessage("It failed.");
    print();

    server.administer("cupsaccept film");
    expectPrintDialog();
    print();
}

TEST_F(Printing, SaysWhenThePrintServerHasGone) {
    // The server stops while the dialog is open, before "Print" is pressed, so the dialog itself
    // still had a queue to offer.
    expectPrintDialog([this](QDialog&) { server.stop(); }).expectMessage("It failed.");
    print();
}

TEST_F(Printing, TheDialogOffersNoPageRangeAndAQueueMakesItsOwnCopies) {
    expectPrintDialog([](QDialog& dialog) {
        for (const char* range : {"Pages from", "Pages"})
            EXPECT_FALSE(test::button(dialog, range).isEnabled()) << range;
        // The document is expected to hold each page once in spite of the two copies: their number
        // is left to the queue, while the reversal is already in the pages.
        dialog.findChild<QSpinBox*>("copies")->setValue(2);
        test::button(dialog, "Reverse").setChecked(true);
    });
    print();
    EXPECT_EQ(pagesOf(server.firstDocument()), "321");
}

TEST_F(Printing, AFileHoldsTheCopiesInTheOrderChosen) {
    const test::TemporaryFolder folder;
    // Two uncollated copies in reverse give 33, 22, 11. The expected digits also name the file, so
    // each round reads its own output.
    for (const auto& [collate, reverse, pages] :
         {std::tuple(true, false, "123123"), {false, true, "332211"}}) {
        printer.setOutputFileName(QString::fromStdString(folder / pages + ".pdf"));
        expectPrintDialog([choice = std::pair(collate, reverse)](QDialog& dialog) {
            dialog.findChild<QComboBox*>("printers")->setCurrentText("Print to File (PDF)");
            dialog.findChild<QSpinBox*>("copies")->setValue(2);
            test::button(dialog, "Collate").setChecked(choice.first);
            test::button(dialog, "Reverse").setChecked(choice.second);
        });
        print();
        EXPECT_EQ(pagesOf(folder / pages + ".pdf"), pages);
    }
}

} // namespace
} // namespace viewer
