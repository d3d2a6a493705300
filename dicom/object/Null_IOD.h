#pragma once

#include "dicom/object/IOD.h"

namespace dicom {

/// The Verification SOP class has no attributes. It is registered so that peers can negotiate C-ECHO.
class Null_IOD : public IOD<Null_IOD> {
public:
    static constexpr std::array sopClassUIDs{"1.2.840.10008.1.1"};

    static std::string toString() { return "<Null_IOD>"; }
};

} // namespace dicom
