/*
 * Declares the item of the interventional therapy sequence, a code triplet with times, a status
 * and a description, and the drug and route code sequences that can nest in it.
 */
#pragma once

#include "dicom/items/AbstractCodeTriplet.h"

namespace dicom {

class Seq_0028 : public Record<Seq_0028, AbstractCodeTriplet> {};
class Seq_0029 : public Record<Seq_0029, AbstractCodeTriplet> {};

namespace attr {
DICOM_ATTRIBUTE(0x0018, 0x0029, InterventionDrugCodeSequence, "SQ", std::list<Seq_0028>);
DICOM_ATTRIBUTE(0x0054, 0x0302, RadiopharmaceuticalRouteCodeSequence, "SQ", std::list<Seq_0029>);
} // namespace attr

/// One intervention.
class Seq_0027 : public Record<Seq_0027, AbstractCodeTriplet> {
public:
    // Only InterventionalStatus is type 2, which has to be present but may be empty; the others
    // may be absent.
    DICOM_ATTRIBUTES((InterventionDrugStopTime, type3),
                     (InterventionDrugCodeSequence, type3),
                     (InterventionDrugStartTime, type3),
                     (InterventionalStatus, type2),
                     (TherapyDescription, type3),
                     (RadiopharmaceuticalRouteCodeSequence, type3))
};

namespace attr {
DICOM_ATTRIBUTE(0x0018, 0x0036, InterventionalTherapySequence, "SQ", std::list<Seq_0027>);
} // namespace attr

} // namespace dicom
