#pragma once

#include "dicom/items/AbstractCodeTriplet.h"

namespace dicom {

class Seq_0021 : public Record<Seq_0021, AbstractCodeTriplet> {};
class Seq_0023 : public Record<Seq_0023, AbstractCodeTriplet> {};

namespace attr {
DICOM_ATTRIBUTE(0x0018, 0x0012, ContrastBolusAgentSequence, "SQ", std::list<Seq_0021>);
DICOM_ATTRIBUTE(0x0018, 0x002A, AdditionalDrugSequence, "SQ", std::list<Seq_0023>);
} // namespace attr

/// A route of administration. Volume, times, dose, flow and ingredient are held only here: where a data
/// set has them outside an item, they are dropped.
class Seq_0022 : public Record<Seq_0022, AbstractCodeTriplet> {
public:
    DICOM_ATTRIBUTES((AdditionalDrugSequence, type3),
                     (ContrastBolusVolume, type3),
                     (ContrastBolusStartTime, type3),
                     (ContrastBolusStopTime, type3),
                     (ContrastBolusTotalDose, type3),
                     (ContrastFlowRates, type3),
                     (ContrastFlowDurations, type3),
                     (ContrastBolusIngredient, type3),
                     (ContrastBolusIngredientConcentration, type3))
};

namespace attr {
DICOM_ATTRIBUTE(0x0018, 0x0014, ContrastBolusAdministrationRouteSequence, "SQ", std::list<Seq_0022>);
} // namespace attr

} // namespace dicom
