/*
 * Declares the attributes of the device, its site and its calibration, in one list that the CR and
 * CT classes share, so a change here reaches both.
 */
#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The machine that made the series.
class AbstractGeneralEquipmentMod : public AbstractModule {
public:
    // Pixel Padding Value concerns the stored pixels: it marks those that fill up the image
    // outside the scanned area.
    DICOM_ATTRIBUTES((Manufacturer, type2),
                     (InstitutionName, type3),
                     (InstitutionAddress, type3),
                     (StationName, type3),
                     (InstitutionalDepartmentName, type3),
                     (ManufacturersModelName, type3),
                     (DeviceSerialNumber, type3),
                     (SoftwareVersions, type3),
                     (SpatialResolution, type3),
                     (DateOfLastCalibration, type3),
                     (TimeOfLastCalibration, type3),
                     (PixelPaddingValue, type3))
};

} // namespace dicom
