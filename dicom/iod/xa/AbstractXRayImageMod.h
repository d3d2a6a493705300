#pragma once

#include "dicom/items/AnatomicRegionItems.h"

namespace dicom {

/// What an X-ray image adds to General Image, Image Pixel and Multi-frame. Those modules gate the
/// attributes that it shares with them.
class AbstractXRayImageMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ImageType, type3),
                     (AnatomicRegionSequence, type3),
                     (ScanOptions, type3),
                     (SamplesPerPixel, type1),
                     (PhotometricInterpretation, type1),
                     (FrameIncrementPointer, type1),
                     (BitsAllocated, type1),
                     (BitsStored, type1),
                     (HighBit, type1),
                     (PixelRepresentation, type1),
                     (PixelIntensityRelationship, type1),
                     (LossyImageCompression, type3))
};

} // namespace dicom
