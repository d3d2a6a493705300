#pragma once

#include "dicom/items/ReferencedSOPItems.h"

namespace dicom {

/// What identifies the series, and how it was made.
class AbstractGeneralSeriesMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((SeriesDate, type3),
                     (SeriesTime, type3),
                     (Modality, type1),
                     (SeriesDescription, type3),
                     (PerformingPhysiciansName, type3),
                     (OperatorsName, type3),
                     (ReferencedStudyComponentSequence, type3),
                     (BodyPartExamined, type3),
                     (ProtocolName, type3),
                     (PatientPosition, type3),
                     (SeriesInstanceUID, type1),
                     (SeriesNumber, type2),
                     (Laterality, type3),
                     (SmallestPixelValueInSeries, type3),
                     (LargestPixelValueInSeries, type3))
};

} // namespace dicom
