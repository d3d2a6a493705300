#pragma once

#include "dicom/object/SOP.h"

namespace dicom {

/// Throws DException unless the image holds pixels for every frame that its attributes describe.
/// Compressed frames are counted, not decoded.
void requireWholeImage(const SOP& image);

} // namespace dicom
