#pragma once

// From stored pixel values to the modality's units, such as Hounsfield's, in an image of any class.

#include "dicom/coding/DataSet.h"

namespace dicom {

struct Rescale {
    double slope = 1;
    double intercept = 0;
};

/// It changes nothing unless the image has both numbers, and a slope other than 0.
Rescale rescaleOf(const DataSet& image);

/// Whether the image's modality table, or else its rescale, can yield a value below 0.
bool hasSignedModalityValues(const DataSet& image);

} // namespace dicom
