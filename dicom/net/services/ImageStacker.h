#pragma once

#include "dicom/object/SOPInstanceRef.h"
#include "platform/MessageQueue.h"

namespace dicom {

/// Announces stored images to a thread of the host, so that it need not read them to list them.
class ImageStacker {
public:
    /// Posts a CMessage1 about the stored image, if there is a thread to notify. Throws DException if
    /// the reference names no image.
    void stack(const SOPInstanceRef& stored) const;

    /// The queue of the thread to notify.
    platform::MessageQueue* notifyThread = nullptr;
};

} // namespace dicom
