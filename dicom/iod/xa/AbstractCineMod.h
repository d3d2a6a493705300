#pragma once

#include "dicom/coding/AttributeList.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {

/// The timing of the frames, and how to play them.
class AbstractCineMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES((StartTrim, type3),
                     (StopTrim, type3),
                     (RecommendedDisplayFrameRate, type3),
                     (CineRate, type3),
                     (EffectiveSeriesDuration, type3),
                     (FrameTime, type3),
                     (FrameTimeVector, type3),
                     (FrameDelay, type3),
                     (ActualFrameDuration, type3),
                     (PreferredPlaybackSequencing, type3))
};

} // namespace dicom
