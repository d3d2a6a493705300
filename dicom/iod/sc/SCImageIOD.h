#pragma once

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
#include "dicom/iod/sc/AbstractSCImageEquipmentMod.h"
#include "dicom/iod/sc/AbstractSCImageMod.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"

namespace dicom {

/// A secondary capture: a screen shot, a scanned film or a frame of video.
class SCImageIOD : public IOD<SCImageIOD,
                              AbstractPatientMod,
                              AbstractGeneralStudyMod,
                              AbstractPatientStudyMod,
                              AbstractGeneralSeriesMod,
                              AbstractGeneralEquipmentMod,
                              AbstractSCImageEquipmentMod,
                              AbstractGeneralImageMod,
                              AbstractImagePixelMod,
                              AbstractSCImageMod,
                              AbstractOverlayPlaneMod,
                              AbstractModalityLUTMod,
                              AbstractVOILUTMod,
                              AbstractSOPCommonMod,
                              AbstractFrameCountMod> {
public:
    static constexpr std::array sopClassUIDs{"1.2.840.10008.5.1.4.1.1.7"};
};

} // namespace dicom
