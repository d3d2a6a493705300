/*
 * Reads an image's rescale numbers and works out whether modality values can fall below zero, from
 * the range that the stored bits allow and not from the pixels themselves.
 */
#include "dicom/items/ModalityValues.h"

#include "dicom/items/LookupTableItems.h"

#include <cmath>

namespace dicom {
namespace {

std::optional<double> numberIn(const DataSet& image, const Attribute<DS>& attribute) {
    const DS* number = image.find(attribute);
    return number ? stringToDouble(number->text) : std::nullopt;
}

} // namespace

Rescale rescaleOf(const DataSet& image) {
    const auto slope = numberIn(image, attr::RescaleSlope);
    const auto intercept = numberIn(image, attr::RescaleIntercept);
    return slope && intercept && *slope != 0 ? Rescale{*slope, *intercept} : Rescale();
}

bool hasSignedModalityValues(const DataSet& image) {
    // The entries of a table are unsigned.
    if (const auto* tables = image.find(attr::ModalityLUTSequence); tables && !tables->empty())
        return false;

    const US* bitsStored = image.find(attr::BitsStored);
    const double count = std::exp2(bitsStored ? bitsStored->value : 16);
    const double lowest = hasSignedPixels(image) ? -count / 2 : 0;
    const auto [slope, intercept] = rescaleOf(image);
    // A negative slope is lowest at the largest stored value: 12 unsigned bits with slope -1 and
    // intercept 1000 give -4095 + 1000 = -3095, so true.
    return slope * (slope > 0 ? lowest : lowest + count - 1) + intercept < 0;
}

} // namespace dicom
