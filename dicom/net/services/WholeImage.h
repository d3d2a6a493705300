#pragma once

#include "dicom/object/SOP.h"

namespace dicom {

/// Whether the class of the instance or prototype has pixel data.
bool isOfImageClass(const SOP& object);

/// Throws DException unless the image holds pixels for every frame that its attributes describe.
/// Compressed frames are counted, not decoded.
void requireWholeImage(const SOP& image);

} // namespace dicom
