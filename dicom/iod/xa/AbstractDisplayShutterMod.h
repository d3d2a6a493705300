#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The shapes outside which the image is meant to be hidden.
class AbstractDisplayShutterMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((ShutterShape, type1),
                     (ShutterLeftVerticalEdge, type3),
                     (ShutterRightVerticalEdge, type3),
                     (ShutterUpperHorizontalEdge, type3),
                     (ShutterLowerHorizontalEdge, type3),
                     (CenterOfCircularShutter, type3),
                     (RadiusOfCircularShutter, type3),
                     (VerticesOfThePolygonalShutter, type3))
};

} // namespace dicom
