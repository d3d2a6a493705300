#pragma once

#include "dicom/net/pdu/Item.h"
#include "dicom/net/transport/Headers.h"

namespace dicom {

/// A presentation context as the peer proposes it.
struct DPresentationContextItem {
    void readBody(DStreamBase& item);

    ContextID id = 0;
    UI abstractSyntax;
    /// In the peer's order of preference.
    std::vector<UI> transferSyntaxes;
};

/// A presentation context that has been accepted.
struct PresentationContext {
    void writeAC(DStreamBase& stream) const;

    ContextID id;
    UI abstractSyntax;
    UI transferSyntax;
};

} // namespace dicom
