#include "viewer/dialogs/PrintJob.h"

#include "tests/support/Command.h"
#include "tests/viewer/support/Dialogs.h"
#include "tests/viewer/support/PrintServer.h"
#include "tests/viewer/support/Widgets.h"

#include <QPainter>
#include <QPrinter>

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

    server.administer("cupsreject film");
    expectPrintDialog().expectMessage("It failed.");
    print();

    server.administer("cupsaccept film");
    expectPrintDialog();
    print();
}

TEST_F(Printing, SaysWhenThePrintServerHasGone) {
    expectPrintDialog([this](QDialog&) { server.stop(); }).expectMessage("It failed.");
    print();
}

} // namespace
} // namespace viewer
