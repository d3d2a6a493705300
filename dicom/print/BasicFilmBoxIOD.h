/*
 * Defines the film box of basic print management: its presentation attributes, and its links to
 * the film session and to the image and annotation boxes. The links are sequences of SOP
 * references, so a box names the other objects by UID and does not contain them. BaseSOPClass
 * joins the IOD with SOP and takes the class UID and the coders from the IOD's static members.
 */
#pragma once

#include "dicom/items/AbstractReferencedSOP.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"

namespace dicom {

// The three item classes add no attributes to the reference. They differ only in type, which gives
// each sequence below an item type of its own.
class ReferencedFilmSessionItem : public Record<ReferencedFilmSessionItem, AbstractReferencedSOP> {};
class ReferencedImageBoxItem : public Record<ReferencedImageBoxItem, AbstractReferencedSOP> {};
class ReferencedBasicAnnotationBoxItem
    : public Record<ReferencedBasicAnnotationBoxItem, AbstractReferencedSOP> {};

namespace attr {
DICOM_ATTRIBUTE(0x2010, 0x0500, ReferencedFilmSessionSequence, "SQ", std::list<ReferencedFilmSessionItem>);
DICOM_ATTRIBUTE(0x2010, 0x0510, ReferencedImageBoxSequence, "SQ", std::list<ReferencedImageBoxItem>);
DICOM_ATTRIBUTE(
    0x2010, 0x0520, ReferencedBasicAnnotationBoxSequence, "SQ", std::list<ReferencedBasicAnnotationBoxItem>);
} // namespace attr

class AbstractBasicFilmBoxPresentationMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ImageDisplayFormat, type3),
                     (AnnotationDisplayFormatID, type3),
                     (FilmOrientation, type3),
                     (FilmSizeID, type3),
                     (MagnificationType, type3),
                     (SmoothingType, type3),
                     (BorderDensity, type3),
                     (EmptyImageDensity, type3),
                     (MinDensity, type3),
                     (MaxDensity, type3),
                     (Trim, type3),
                     (ConfigurationInformation, type3))
};

class AbstractBasicFilmBoxRelationshipMod : public AbstractModule {
public:
    // Type 3 is DICOM's mark for an optional attribute, so a film box can exist before it refers
    // to any image box.
    DICOM_ATTRIBUTES((ReferencedFilmSessionSequence, type3),
                     (ReferencedImageBoxSequence, type3),
                     (ReferencedBasicAnnotationBoxSequence, type3))
};

/// The layout and presentation of one film. It supports no transfer syntax, and so never leaves memory
/// for a file.
class BasicFilmBoxIOD : public IOD<BasicFilmBoxIOD,
                                   AbstractSOPCommonMod,
                                   AbstractBasicFilmBoxPresentationMod,
                                   AbstractBasicFilmBoxRelationshipMod> {
public:
    // BaseSOPClass picks its UID from this array by N. With a single entry, only N = 0 compiles.
    static constexpr std::array sopClassUIDs{basicFilmBoxUID};

    // With no coders, canBeWrittenIn() returns false at its support check and never looks for a
    // coder.
    static const CoderRegistry& coderRegistry() { return CoderRegistry::empty(); }
};

} // namespace dicom
