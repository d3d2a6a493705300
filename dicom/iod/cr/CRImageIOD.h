/*
 * Composes the data set of a computed radiograph from attribute modules, and adds nothing of its
 * own but the SOP class UID. Unlike the CT class it takes the modality LUT module, and no frame of
 * reference or image plane. The curve module brings no attributes, while the frame count module
 * brings Number of Frames for devices that send several. There is no refinement of the attribute
 * table here, as there is for CT.
 */
#pragma once

#include "dicom/iod/cr/AbstractCRImageMod.h"
#include "dicom/iod/cr/AbstractCRSeriesMod.h"
#include "dicom/iod/modules/AbstractContrastBolusMod.h"
#include "dicom/iod/modules/AbstractCurveMod.h"
#include "dicom/iod/modules/AbstractFrameCountMod.h"
#include "dicom/iod/modules/AbstractGeneralEquipmentMod.h"
#include "dicom/iod/modules/AbstractGeneralImageMod.h"
#include "dicom/iod/modules/AbstractGeneralSeriesMod.h"
#include "dicom/iod/modules/AbstractGeneralStudyMod.h"
#include "dicom/iod/modules/AbstractImagePixelMod.h"
#include "dicom/iod/modules/AbstractModalityLUTMod.h"
#include "dicom/iod/modules/AbstractOverlayPlaneMod.h"
#include "dicom/iod/modules/AbstractPatientMod.h"
#include "dicom/iod/modules/AbstractPatientStudyMod.h"
#include "dicom/iod/modules/AbstractVOILUTMod.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"

namespace dicom {

/// A computed radiograph.
class CRImageIOD : public IOD<CRImageIOD,
                              AbstractPatientMod,
                              AbstractGeneralStudyMod,
                              AbstractPatientStudyMod,
                              AbstractGeneralSeriesMod,
                              AbstractCRSeriesMod,
                              AbstractGeneralEquipmentMod,
                              AbstractGeneralImageMod,
                              AbstractImagePixelMod,
                              AbstractContrastBolusMod,
                              AbstractCRImageMod,
                              AbstractOverlayPlaneMod,
                              AbstractCurveMod,
                              AbstractModalityLUTMod,
                              AbstractVOILUTMod,
                              AbstractSOPCommonMod,
                              AbstractFrameCountMod> {
public:
    // The array deduces its element type as a pointer to characters, so compare an entry with a
    // string or a string view: two bare entries would compare by address.
    static constexpr std::array sopClassUIDs{"1.2.840.10008.5.1.4.1.1.1"};
};

} // namespace dicom
