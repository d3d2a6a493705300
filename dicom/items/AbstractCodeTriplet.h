#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// A coded entry: the head of every item that names a drug, a route, a device or a part of the body.
class AbstractCodeTriplet : public AbstractModule {
public:
    DICOM_ATTRIBUTES((CodeValue, type3), (CodingSchemeDesignator, type3), (CodeMeaning, type3))
};

} // namespace dicom
