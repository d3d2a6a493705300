#pragma once

// The items of an image box's sequences: the image that it shows, and what it refers to.

#include "dicom/items/AbstractReferencedSOP.h"

namespace dicom {

/// What a grey and a colour image have in common.
class AbstractPreformattedImage : public AbstractModule {
public:
    DICOM_ATTRIBUTES((SamplesPerPixel, type3),
                     (PhotometricInterpretation, type3),
                     (Rows, type3),
                     (Columns, type3),
                     (PixelAspectRatio, type3),
                     (BitsAllocated, type3),
                     (BitsStored, type3),
                     (HighBit, type3),
                     (PixelRepresentation, type3),
                     (PixelData, type3))
};

class PreformattedGrayscaleImageItem
    : public Record<PreformattedGrayscaleImageItem, AbstractPreformattedImage> {};

class PreformattedColorImageItem : public Record<PreformattedColorImageItem, AbstractPreformattedImage> {
public:
    DICOM_ATTRIBUTES((PlanarConfiguration, type3))
};

class ReferencedImageItem : public Record<ReferencedImageItem, AbstractReferencedSOP> {
public:
    DICOM_ATTRIBUTES((ReferencedFrameNumber, type3))
};

class ReferencedImageOverlayBoxItem : public Record<ReferencedImageOverlayBoxItem, AbstractReferencedSOP> {
public:
    DICOM_ATTRIBUTES((ReferencedFrameNumber, type3))
};

class ReferencedVOILUTBoxItem : public Record<ReferencedVOILUTBoxItem, AbstractReferencedSOP> {};

namespace attr {
DICOM_ATTRIBUTE(
    0x2020, 0x0110, PreformattedGrayscaleImageSequence, "SQ", std::list<PreformattedGrayscaleImageItem>);
DICOM_ATTRIBUTE(0x2020, 0x0111, PreformattedColorImageSequence, "SQ", std::list<PreformattedColorImageItem>);
DICOM_ATTRIBUTE(
    0x2020, 0x0130, ReferencedImageOverlayBoxSequence, "SQ", std::list<ReferencedImageOverlayBoxItem>);
DICOM_ATTRIBUTE(0x2020, 0x0140, ReferencedVOILUTBoxSequence, "SQ", std::list<ReferencedVOILUTBoxItem>);
} // namespace attr

/// Unlike an image, an image box names a frame of each image that it refers to.
namespace imageBoxAttr {
using namespace attr;
DICOM_ATTRIBUTE(0x0008, 0x1140, ReferencedImageSequence, "SQ", std::list<ReferencedImageItem>);
} // namespace imageBoxAttr

} // namespace dicom
