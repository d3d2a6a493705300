#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace viewer {

/// Pages for the system's printer, or for a PDF file.
struct PrintJob {
    int pageCount = 1;
    /// Pages count from 0. The painter's device is the printer, and its coordinates are that device's dots.
    std::function<void(QPainter&, int page)> drawPage;
    QString failureText;

    /// Runs the print dialog and, unless that is cancelled, prints every page. Shows `failureText` if the job
    /// fails or the print server does not take it.
    void run(QPrinter& printer, QWidget* parent) const;
};

} // namespace viewer
