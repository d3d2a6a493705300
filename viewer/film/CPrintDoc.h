#pragma once

#include "viewer/film/FilmSession.h"

#include <QObject>

namespace viewer {

/// The session of one preview, with its films stacked from top to bottom in bands of equal height.
class CPrintDoc : public QObject {
    Q_OBJECT

public:
    explicit CPrintDoc(FilmSession session);

    const FilmSession& session() const { return session_; }
    /// The size of one band, in hundredths of an inch.
    QSize extent() const;

    /// Puts the image, or nothing if it is null, into the first box that contains that point of the stack.
    /// Returns whether there is such a box.
    bool assign(QPoint point, CImageDoc* image);

signals:
    /// A box was filled or emptied, or an image in one changed.
    void updated();

private:
    ImageBox* boxAt(QPoint point);

    FilmSession session_;
};

} // namespace viewer
