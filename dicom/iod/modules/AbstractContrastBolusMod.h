#pragma once

#include "dicom/items/ContrastBolusItems.h"

namespace dicom {

/// The contrast agent. The details of its administration lie in the items of the route sequence.
class AbstractContrastBolusMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ContrastBolusAgent, type2),
                     (ContrastBolusAgentSequence, type3),
                     (ContrastBolusAdministrationRouteSequence, type3),
                     (ContrastBolusRoute, type3))
};

} // namespace dicom
