/*
 * Defines the film session of basic print management: the settings of a print job, and a sequence
 * of references to its film boxes. The session names its boxes by UID and does not contain them.
 */
#pragma once

#include "dicom/items/AbstractReferencedSOP.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"

namespace dicom {

class Seq_0060 : public Record<Seq_0060, AbstractReferencedSOP> {};

namespace attr {
// Declared after the item class that its value type names, and before the module that lists it.
DICOM_ATTRIBUTE(0x2000, 0x0500, ReferencedFilmBoxSequence, "SQ", std::list<Seq_0060>);
}

class AbstractBasicFilmSessionPresentationMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((NumberOfCopies, type3),
                     (PrintPriority, type3),
                     (MediumType, type3),
                     (FilmDestination, type3),
                     (FilmSessionLabel, type3),
                     (MemoryAllocation, type3))
};

class AbstractBasicFilmSessionRelationshipMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ReferencedFilmBoxSequence, type3))
};

/// The settings of one print job. No attribute is required, so the class also holds the modification
/// list of an N-SET.
class BasicFilmSessionIOD : public IOD<BasicFilmSessionIOD,
                                       AbstractSOPCommonMod,
                                       AbstractBasicFilmSessionPresentationMod,
                                       AbstractBasicFilmSessionRelationshipMod> {
public:
    // There is no coderRegistry() here as there is in the film box, so BaseSOPClass::coders() uses
    // the inherited one.
    static constexpr std::array sopClassUIDs{basicFilmSessionUID};
};

} // namespace dicom
