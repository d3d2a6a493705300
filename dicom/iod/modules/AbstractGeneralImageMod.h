#pragma once

#include "dicom/items/ReferencedSOPItems.h"

namespace dicom {

/// What identifies an image within its series, and what it was derived from.
class AbstractGeneralImageMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ImageType, type3),
                     (AcquisitionDate, type3),
                     (ImageDate, type3),
                     (AcquisitionTime, type3),
                     (ImageTime, type3),
                     (ReferencedImageSequence, type3),
                     (DerivationDescription, type3),
                     (SourceImageSequence, type3),
                     (AcquisitionNumber, type3),
                     (ImageNumber, type2),
                     (PatientOrientation, type3),
                     (ImagesInAcquisition, type3),
                     (ImageComments, type3),
                     (LossyImageCompression, type3))
};

} // namespace dicom
