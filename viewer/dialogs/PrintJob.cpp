#include "viewer/dialogs/PrintJob.h"

#include "viewer/dialogs/MessageBox.h"
#include "viewer/res/Texts.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cups/cups.h>

namespace viewer {

namespace {

bool printPages(const PrintJob& job, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Without this the job would carry its images as lossy JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (int page = 0; page < job.pageCount; ++page) {
        if (page > 0 && !printer.newPage()) {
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
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QString file = printer.outputFileName();
    if (!printPages(*this, printer) || !(file.isEmpty() ? serverTookJob() : isWholePdf(file)))
        showMessage(parent, failureText);
}

} // namespace viewer
