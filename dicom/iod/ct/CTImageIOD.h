/*
 * Composes the data set of a CT slice from attribute modules, then adjusts the resulting table for
 * this class alone. The frame of reference and image plane modules, which the CR class does not
 * take, place the slice in space. The scan attributes and the rescale line come from the CT image
 * module.
 */
#pragma once

#include "dicom/iod/ct/AbstractCTImageMod.h"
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
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"

namespace dicom {

/// One slice of computed tomography.
class CTImageIOD : public IOD<CTImageIOD,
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
                              AbstractCTImageMod,
                              AbstractOverlayPlaneMod,
                              AbstractVOILUTMod,
                              AbstractSOPCommonMod,
                              AbstractFrameCountMod> {
public:
    static constexpr std::array sopClassUIDs{"1.2.840.10008.5.1.4.1.1.2"};

    // Sets the forms of the rescale pair apart from what the module lists. With a slope of 0,
    // stored values of 0 and 3000 would both come out as the bare intercept.
    static void refine(AttributeTable& table) {
        // The default slope of 0 would flatten the image for every reader.
        table.setForm(attr::RescaleIntercept, {ReadForm::Type1, WriteForm::Skip});
        // Kept the same as for the intercept, as the line needs both: with slope 1, losing an
        // intercept of -1024 would turn a stored 24 from -1000 into 24.
        table.setForm(attr::RescaleSlope, {ReadForm::Type1, WriteForm::Skip});
    }
};

} // namespace dicom
