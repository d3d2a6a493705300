#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The pixels and how to read them. The smallest and largest values are held as signed words even where
/// PixelRepresentation says that they are unsigned.
class AbstractImagePixelMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((SamplesPerPixel, type1),
                     (PhotometricInterpretation, type1),
                     (PlanarConfiguration, type3),
                     (Rows, type1),
                     (Columns, type1),
                     (PixelAspectRatio, type3),
                     (BitsAllocated, type1),
                     (BitsStored, type1),
                     (HighBit, type1),
                     (PixelRepresentation, type1),
                     (SmallestImagePixelValue, type3),
                     (LargestImagePixelValue, type3),
                     (RedPaletteColorLookupTableDescriptor, type3),
                     (GreenPaletteColorLookupTableDescriptor, type3),
                     (BluePaletteColorLookupTableDescriptor, type3),
                     (RedPaletteColorLookupTableData, type3),
                     (GreenPaletteColorLookupTableData, type3),
                     (BluePaletteColorLookupTableData, type3),
                     (PixelData, type1))
};

} // namespace dicom
