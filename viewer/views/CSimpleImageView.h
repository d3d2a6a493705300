#pragma once

#include "viewer/documents/CImageDoc.h"

#include <QWidget>

namespace viewer {

/// Shows a document unscaled and centred on black, without scroll bars or overlay.
class CSimpleImageView : public QWidget {
    Q_OBJECT

public:
    explicit CSimpleImageView(CImageDoc& document, QWidget* parent = nullptr);

    /// Null once the document is closed.
    CImageDoc* document() const { return ownDocument_; }

    /// Where the image's top left pixel lies in the view.
    QPoint imageOffset() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<CImageDoc> ownDocument_;
};

} // namespace viewer
