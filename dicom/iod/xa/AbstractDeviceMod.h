#pragma once

#include "dicom/items/DeviceItem.h"

namespace dicom {

/// The devices that can be seen in the image.
class AbstractDeviceMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((DeviceSequence, type3))
};

} // namespace dicom
