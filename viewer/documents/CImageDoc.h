#pragma once

#include "imaging/CImage.h"
#include "viewer/documents/AnnotationShape.h"
#include "viewer/documents/DisplayImage.h"
#include "viewer/documents/ImageDetails.h"
#include "viewer/documents/Orientation.h"
#include "viewer/documents/Window.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace viewer {

/// What changed in a document.
enum class Hint {
    Redraw,       ///< the selection, the window or the frame
    Scrolled,     ///< the scroll position
    ZoomChanged,  ///< the zoom
    ImageChanged, ///< the image, perhaps in size
};

/// One open image: the source as it was read, the picture made from it, and the state that its views
/// share. The window, the negative and the orientation stay in force through every other change.
class CImageDoc : public QObject {
    Q_OBJECT

public:
    using Shapes = std::vector<std::unique_ptr<AnnotationShape>>;

    ~CImageDoc() override;

    /// Reads the file. Throws an exception, whose text is for the user, if there is no image to show.
    virtual void OnOpenDocument(const std::filesystem::path& path) = 0;

    /// The stored pixels of the current frame, in the current orientation.
    const imaging::CImage& source() const { return *source_; }
    /// The value of a source pixel, signed or not as the file says. Of a colour, its first channel.
    int sourceValue(QPoint pixel) const;
    /// What the views draw. It borrows the pixels, so copy() it to keep it beyond the next change.
    QImage shownImage() const { return display_.picture(); }

    const ImageDetails& details() const { return details_; }
    void setDetails(ImageDetails details) { details_ = std::move(details); }

    /// The annotations, oldest first. They stay on their pixels when the orientation changes.
    Shapes& shapes() { return shapes_; }

    bool selected() const { return selected_; }
    void setSelected(bool selected);

    double zoom() const { return zoom_; }
    QSize zoomedSize() const;
    /// Keeps the present zoom unless 0.05 < zoom < 5.
    void setZoom(double zoom, bool notify);
    /// Zooms until the image just fits, or as far as the limits allow. A size of 0 x 0 stands for that of the
    /// first view.
    void fitToSize(QSize size, bool notify);
    void addView(QWidget& view);

    QPoint scrollPosition() const { return scrollPosition_; }
    void setScrollPosition(QPoint position, bool notify);
    void moveScrollPosition(QPoint distance) { scrollPosition_ += distance; }

    Window window() const { return window_; }
    /// A width below 1 becomes 1.
    void setWindowLevel(int level, int width);
    void adjustWindowLevel(int levelChange, int widthChange);

    void invertImage();
    void mirrorImage();
    void flipImage();
    void rotateImageClockwise();
    void rotateImageCounterClockwise();

    virtual bool hasMultiFrame() const { return false; }
    virtual int frameCount() const { return 1; }
    int currentFrame() const { return currentFrame_; }
    /// The index must be below frameCount().
    void showFrame(int index);

signals:
    void updated(viewer::Hint hint);
    /// The image was mirrored, flipped or rotated, which moved each of its points in this way.
    void reoriented(const QTransform& movement);
    /// The last moment at which the document may be used. Whoever refers to it lets go now.
    void closing();

protected:
    /// How the stored pixels are to be shown at first.
    struct Presentation {
        PixelCoding coding;
        std::optional<Window> window; ///< without one, the highest eight bits are shown as they are
        bool inverted = false;
    };

    /// Ends OnOpenDocument().
    void present(std::unique_ptr<imaging::CImage> firstFrame, const Presentation& presentation);

    /// A frame as the file holds it. Only a document with several frames is asked.
    virtual std::unique_ptr<imaging::CImage> frameAt(int) { return source_->clone(); }

private:
    void reorient(void (imaging::CImage::*operation)(), void (Orientation::*record)());
    void rebuildDisplayImage(Hint hint);

    std::unique_ptr<imaging::CImage> source_;
    DisplayImage display_;
    PixelCoding coding_;
    Window window_;
    bool windowed_ = false;
    bool inverted_ = false;
    Orientation orientation_;
    int currentFrame_ = 0;

    double zoom_ = 1;
    QPoint scrollPosition_;
    bool selected_ = false;
    QPointer<QWidget> firstView_;
    ImageDetails details_;
    Shapes shapes_;
};

} // namespace viewer
