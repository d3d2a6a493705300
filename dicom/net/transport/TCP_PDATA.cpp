/*
 * Lets a message's sections follow only in their order, and restarts the stream's count for each.
 */
#include "dicom/net/transport/TCP_PDATA.h"

#include "dicom/core/DException.h"

namespace dicom {

void TCP_PDATA::enter(Section next) {
    if (static_cast<int>(next) != static_cast<int>(section_) + 1)
        throw DPDATA_Exception();
    section_ = next;
    setByteCount(0);
    setLimit(noLimit);
}

} // namespace dicom
