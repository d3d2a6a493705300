#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The device that captured the image. Modality probes this module, but General Series gates it.
class AbstractSCImageEquipmentMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((Modality, type1),
                     (ConversionType, type1),
                     (SecondaryCaptureDeviceID, type3),
                     (SecondaryCaptureDeviceManufacturer, type3),
                     (SecondaryCaptureDeviceManufacturersModelName, type3),
                     (SecondaryCaptureDeviceSoftwareVersions, type3),
                     (VideoImageFormatAcquired, type3),
                     (DigitalImageFormatAcquired, type3))
};

} // namespace dicom
