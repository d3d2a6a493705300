#pragma once

#include "dicom/iod/modules/AbstractContrastBolusMod.h"
#include "dicom/iod/modules/AbstractFrameCountMod.h"
#include "dicom/iod/modules/AbstractFrameOfReferenceMod.h"
#include "dicom/iod/modules/AbstractGeneralEquipmentMod.h"
#include "dicom/iod/modules/AbstractGeneralImageMod.h"
#include "dicom/iod/modules/AbstractGeneralSeriesMod.h"
#include "dicom/iod/modules/AbstractGeneralStudyMod.h"
#include "dicom/iod/modules/AbstractImagePixelMod.h"
#include "dicom/iod/modules/AbstractImagePlaneMod.h"
#include "dicom/iod/modules/AbstractOverlayPlaneMod.h"
#include "dicom/iod/modules/AbstractPatientMod.h"
#include "dicom/iod/modules/AbstractPatientStudyMod.h"
#include "dicom/iod/modules/AbstractVOILUTMod.h"
#include "dicom/iod/mr/AbstractMRImageMod.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"

namespace dicom {

/// One slice of magnetic resonance imaging.
class MRImageIOD : public IOD<MRImageIOD,
                              AbstractPatientMod,
                              AbstractGeneralStudyMod,
                              AbstractPatientStudyMod,
                              AbstractGeneralSeriesMod,
                              AbstractFrameOfReferenceMod,
                              AbstractGeneralEquipmentMod,
                              AbstractGeneralImageMod,
                              AbstractImagePlaneMod,
                              AbstractImagePixelMod,
                              AbstractContrastBolusMod,
                              AbstractMRImageMod,
                              AbstractOverlayPlaneMod,
                              AbstractVOILUTMod,
                              AbstractSOPCommonMod,
                              AbstractFrameCountMod> {
public:
    static constexpr std::array sopClassUIDs{"1.2.840.10008.5.1.4.1.1.4"};
};

} // namespace dicom
