#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The view and the plates of a series.
class AbstractCRSeriesMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((BodyPartExamined, type3),
                     (FilterType, type3),
                     (CollimatorGridName, type3),
                     (FocalSpots, type3),
                     (PlateType, type3),
                     (PhosphorType, type3),
                     (ViewPosition, type2))
};

} // namespace dicom
