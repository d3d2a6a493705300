#pragma once

#include "dicom/coding/AttributeList.h"

namespace dicom {

/// Like other overlays, those of several frames are not held.
class AbstractMultiFrameOverlayMod : public AbstractModule {};

} // namespace dicom
