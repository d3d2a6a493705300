#pragma once

#include "dicom/iod/modules/AbstractContrastBolusMod.h"
#include "dicom/iod/modules/AbstractCurveMod.h"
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
#include "dicom/iod/xa/AbstractCineMod.h"
#include "dicom/iod/xa/AbstractDeviceMod.h"
#include "dicom/iod/xa/AbstractDisplayShutterMod.h"
#include "dicom/iod/xa/AbstractFramePointersMod.h"
#include "dicom/iod/xa/AbstractMaskMod.h"
#include "dicom/iod/xa/AbstractMultiFrameMod.h"
#include "dicom/iod/xa/AbstractMultiFrameOverlayMod.h"
#include "dicom/iod/xa/AbstractTherapyMod.h"
#include "dicom/iod/xa/AbstractXAPositionerMod.h"
#include "dicom/iod/xa/AbstractXRayAcquisitionMod.h"
#include "dicom/iod/xa/AbstractXRayCollimatorMod.h"
#include "dicom/iod/xa/AbstractXRayImageMod.h"
#include "dicom/iod/xa/AbstractXRayTableMod.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"

namespace dicom {

/// An X-ray angiogram, of one frame or of many.
class XRayAngiographicImageIOD : public IOD<XRayAngiographicImageIOD,
                                            AbstractPatientMod,
                                            AbstractGeneralStudyMod,
                                            AbstractPatientStudyMod,
                                            AbstractGeneralSeriesMod,
                                            AbstractGeneralEquipmentMod,
                                            AbstractGeneralImageMod,
                                            AbstractImagePixelMod,
                                            AbstractContrastBolusMod,
                                            AbstractCineMod,
                                            AbstractMultiFrameMod,
                                            AbstractFramePointersMod,
                                            AbstractMaskMod,
                                            AbstractDisplayShutterMod,
                                            AbstractDeviceMod,
                                            AbstractTherapyMod,
                                            AbstractXRayImageMod,
                                            AbstractXRayAcquisitionMod,
                                            AbstractXRayCollimatorMod,
                                            AbstractXRayTableMod,
                                            AbstractXAPositionerMod,
                                            AbstractOverlayPlaneMod,
                                            AbstractMultiFrameOverlayMod,
                                            AbstractCurveMod,
                                            AbstractModalityLUTMod,
                                            AbstractVOILUTMod,
                                            AbstractSOPCommonMod> {
public:
    static constexpr std::array sopClassUIDs{"1.2.840.10008.5.1.4.1.1.12.1"};

    static void refine(AttributeTable& table) {
        // A single frame must not come to claim 0 frames, a mask or a moving table.
        table.setForm(attr::NumberOfFrames, {ReadForm::Type1, WriteForm::Skip});
        table.omitWhenEmpty<AbstractMaskMod>();
        table.omitWhenEmpty<AbstractXRayTableMod>();
    }
};

} // namespace dicom
