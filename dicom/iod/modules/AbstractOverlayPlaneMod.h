#pragma once

#include "dicom/coding/AttributeList.h"

namespace dicom {

/// Overlays are not held: their elements are passed over on reading.
class AbstractOverlayPlaneMod : public AbstractModule {};

} // namespace dicom
