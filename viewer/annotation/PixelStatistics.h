#pragma once

namespace viewer {

class AnnotationShape;
class CImageDoc;

/// Figures of the values that a file stores, before any rescale, window or negative.
struct PixelStatistics {
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    double stdDev = 0; ///< of the pixels as a whole population, not as a sample

    /// Of the current frame's pixels that the shape encloses. All 0 if there is none.
    static PixelStatistics inside(const AnnotationShape& shape, const CImageDoc& document);
};

} // namespace viewer
