#pragma once

#include "dicom/net/pdu/Item.h"
#include "dicom/net/transport/Headers.h"

namespace dicom {

using DAbstractSyntaxSubItem = UIDItem<ItemType::AbstractSyntax>;
using DTransferSyntaxSubItem = UIDItem<ItemType::TransferSyntax>;

/// A presentation context as the peer proposes it.
struct DPresentationContextItem {
    void readBody(DStreamBase& item);

    ContextID id = 0;
    DAbstractSyntaxSubItem abstractSyntax;
    /// In the peer's order of preference.
    std::vector<DTransferSyntaxSubItem> transferSyntaxes;
};

/// A presentation context that has been accepted.
struct PresentationContext {
    void writeAC(DStreamBase& stream) const;

    ContextID id;
    UI abstractSyntax;
    UI transferSyntax;
};

} // namespace dicom
