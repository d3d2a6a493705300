#pragma once

#include "dicom/items/AbstractCodeTriplet.h"

namespace dicom {

/// A device that can be seen in the image, such as a catheter or a marker.
class Seq_0026 : public Record<Seq_0026, AbstractCodeTriplet> {
public:
    DICOM_ATTRIBUTES((DeviceLength, type3),
                     (DeviceDiameter, type3),
                     (DeviceDiameterUnits, type3),
                     (DeviceVolume, type3),
                     (InterMakerDistance, type3),
                     (DeviceDescription, type3))
};

namespace attr {
DICOM_ATTRIBUTE(0x0050, 0x0010, DeviceSequence, "SQ", std::list<Seq_0026>);
} // namespace attr

} // namespace dicom
