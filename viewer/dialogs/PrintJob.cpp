#include "viewer/dialogs/PrintJob.h"

#include "viewer/dialogs/MessageBox.h"
#include "viewer/res/Texts.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cups/cups.h>

#include <algorithm>
#include <vector>

namespace viewer {

namespace {

/// Qt leaves the order that was chosen to the program, and for a file the copies too.
std::vector<int> pagesToPrint(int pageCount, const QPrinter& printer) {
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    std::vector<int> pages;
    pages.reserve(std::size_t(pageCount) * copies);
    for (int sheet = 0; sheet < pageCount * copies; ++sheet)
        pages.push_back(printer.collateCopies() ? sheet % pageCount : sheet / copies);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

/// With the option off Qt still offers a range, for the print server to apply, and a file then gets every
/// page.
void withdrawPageRange(QPrintDialog& dialog) {
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    if (auto* range = dialog.findChild<QWidget*>("gbPrintRange"))
        range->setEnabled(false);
}

bool printPages(const PrintJob& job, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Without this the job would carry its images as lossy JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (int sheet = 0; const int page : pagesToPrint(job.pageCount, printer)) {
        if (sheet++ > 0 && !printer.newPage()) {
            printer.abort();
            return false;
        }
        painter.resetTransform();
        job.drawPage(painter, page);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

/// Qt does not report a write that failed, as on a full disc, but the file then lacks its last line.
bool isWholePdf(const QString& path) {
    constexpr int tailLength = 16;
    QFile file(path);
    return file.size() > tailLength && file.open(QFile::ReadOnly) && file.seek(file.size() - tailLength) &&
           file.readAll().contains("%%EOF");
}

/// Qt also drops the print server's answer, which CUPS keeps until this thread's next request.
bool serverTookJob() {
    return cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

} // namespace

void PrintJob::run(QPrinter& printer, QWidget* parent) const {
    printer.setDocName(text::applicationTitle);
    QPrintDialog dialog(&printer, parent);
    withdrawPageRange(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QString file = printer.outputFileName();
    if (!printPages(*this, printer) || !(file.isEmpty() ? serverTookJob() : isWholePdf(file)))
        showMessage(parent, failureText);
}

} // namespace viewer
