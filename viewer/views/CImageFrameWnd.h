#pragma once

#include "viewer/views/CImageView.h"

#include <QStackedWidget>

namespace viewer {

/// What the mouse does in an image window.
enum class Tool { Select, Pan, Zoom, Magnify };

/// The window of one image: a view for each tool, one of which is shown.
class CImageFrameWnd : public QStackedWidget {
    Q_OBJECT

public:
    /// The document has to outlive the frame.
    CImageFrameWnd(CImageDoc& document, QWidget* parent);

    void switchToView(Tool tool) { setCurrentIndex(int(tool)); }
    CImageView& activeView() const { return view(currentIndex()); }

    /// Called once, after the document has been fitted to its pane.
    void InitialUpdateFrame();

signals:
    /// The document is to become the only selected one.
    void selectionRequested();
    /// A view took a press of the left button, which made the document the last clicked.
    void clicked();

private:
    CImageView& view(int index) const { return *static_cast<CImageView*>(widget(index)); }
};

} // namespace viewer
