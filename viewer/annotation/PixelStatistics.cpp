/*
 * Gathers the stored values of the pixels inside a shape in one pass, and derives the extremes,
 * mean and standard deviation from running sums.
 */
#include "viewer/annotation/PixelStatistics.h"

#include "viewer/documents/AnnotationShape.h"
#include "viewer/documents/CImageDoc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace viewer {
namespace {

/// Sums in integers, which are exact for any image of 16 bits that fits in memory.
class Tally {
public:
    void add(std::int64_t value) {
        smallest_ = std::min(smallest_, value);
        largest_ = std::max(largest_, value);
        sum_ += value;
        sumOfSquares_ += value * value;
        ++count_;
    }

    PixelStatistics statistics() const {
        // Avoids a division by zero, and keeps the starting extremes from being reported.
        if (count_ == 0)
            return {};
        const double mean = double(sum_) / count_;
        // The mean of the squares less the square of the mean: 1 and 3 give 5 - 4 = 1.
        const double variance = double(sumOfSquares_) / count_ - mean * mean;
        // Rounding can push the variance of equal values just below 0, where the root would be
        // NaN.
        return {double(smallest_), double(largest_), mean, std::sqrt(std::max(0.0, variance))};
    }

private:
    std::int64_t smallest_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t largest_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t sum_ = 0;
    std::int64_t sumOfSquares_ = 0;
    std::int64_t count_ = 0;
};

} // namespace

PixelStatistics PixelStatistics::inside(const AnnotationShape& shape, const CImageDoc& document) {
    // Clipping to the image means that only existing pixels are read; an empty overlap skips the
    // loops.
    const QRect box = shape.bounds() & document.shownImage().rect();
    Tally tally;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shape.hitTest({x, y}))
                tally.add(document.sourceValue({x, y}));
    return tally.statistics();
}

} // namespace viewer
