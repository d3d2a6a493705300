/*
 * Defines the image box of basic print management: how one image is presented, the image itself as
 * a sequence item, and references to related objects. One IOD serves both the grayscale and the
 * colour class.
 */
#pragma once

#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/IOD.h"
#include "dicom/print/ImageBoxItems.h"

namespace dicom {

class AbstractImageBoxPixelPresentationMod : public AbstractModule {
public:
    // Both classes share this module, so it lists the grayscale and the colour sequence whichever
    // class an instance has.
    DICOM_ATTRIBUTES((MagnificationType, type3),
                     (SmoothingType, type3),
                     (ImagePosition, type3),
                     (Polarity, type3),
                     (RequestedImageSize, type3),
                     (PreformattedGrayscaleImageSequence, type3),
                     (PreformattedColorImageSequence, type3))
};

class AbstractImageBoxRelationshipMod : public AbstractModule {
public:
    // The names are looked up in imageBoxAttr for the sake of its ReferencedImageSequence, whose
    // items can carry a frame number. The other two come from attr through its using directive.
    DICOM_ATTRIBUTES_FROM(imageBoxAttr,
                          (ReferencedImageSequence, type3),
                          (ReferencedImageOverlayBoxSequence, type3),
                          (ReferencedVOILUTBoxSequence, type3))
};

/// One image on a film. Its two SOP classes differ in nothing but their UID. Like the film box, it
/// supports no transfer syntax.
class BasicImageBoxIOD : public IOD<BasicImageBoxIOD,
                                    AbstractSOPCommonMod,
                                    AbstractImageBoxPixelPresentationMod,
                                    AbstractImageBoxRelationshipMod> {
public:
    // The order matters: N = 0 gives the grayscale class and N = 1 the colour class.
    static constexpr std::array sopClassUIDs{basicGrayscaleImageBoxUID, basicColorImageBoxUID};

    static const CoderRegistry& coderRegistry() { return CoderRegistry::empty(); }
};

} // namespace dicom
