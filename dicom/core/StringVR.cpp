/*
 * Throws the two refusals of GenericStringVR's checks out of line, so that the template's header
 * needs no exception type.
 */
#include "dicom/core/StringVR.h"

#include "dicom/core/DException.h"
#include "dicom/core/Text.h"

namespace dicom {

void StringVR::refuseLength(std::size_t bound) {
    throw DVREncodingException(
        concatNumber("length of string must be equal to ", static_cast<std::int64_t>(bound)) + " bytes");
}

void StringVR::refuseRepertoire() {
    throw DVREncodingException("unexpected character repertoire");
}

} // namespace dicom
