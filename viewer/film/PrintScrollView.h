#pragma once

#include "viewer/film/CPrintDoc.h"

#include <QAbstractScrollArea>

class QPrinter;

namespace viewer {

/// Shows the films of a session at their true size. A click puts the image that was last clicked into a
/// box; the right button offers to empty one and to print.
class PrintScrollView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// The printer has to be there for as long as the view takes input.
    PrintScrollView(FilmSession session, QPrinter& printer);

    const CPrintDoc& document() const { return document_; }

    /// From hundredths of an inch, with the y axis pointing down, to the pixels of the viewport.
    QTransform filmToViewport() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// What the next click does to a box.
    enum class AssignMode { Fill, Empty };

    QTransform filmToPixels() const;
    void clickAt(QPoint position);
    void showMenuAt(QPoint globalPosition);
    void printAll();

    CPrintDoc document_;
    QPrinter& printer_;
    AssignMode assignMode_ = AssignMode::Fill;
};

/// Opens the window "DICOM Print Preview", which stays on top and takes the session with it when it closes.
void openPrintPreview(FilmSession session, QPrinter& printer, QWidget& mainWindow);

} // namespace viewer
