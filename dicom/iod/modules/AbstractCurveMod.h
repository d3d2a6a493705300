#pragma once

#include "dicom/coding/AttributeList.h"

namespace dicom {

/// Curves are not held: their elements are passed over on reading.
class AbstractCurveMod : public AbstractModule {};

} // namespace dicom
