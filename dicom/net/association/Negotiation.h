#pragma once

#include "dicom/net/pdu/DAssociateAC.h"

#include <optional>

namespace dicom {

struct Negotiation {
    DAssociateAC acceptance;
    /// How many of the proposed contexts the acceptance takes, and why it leaves out the others, naming the
    /// first few classes of each reason and counting the rest. Empty if it takes them all.
    std::string leftOut;
};

/// Why the request cannot be accepted whatever it proposes, for the log, which names the titles beside it:
/// it is for another title or another version of the protocol. Empty where it can be.
std::string refusalOf(const DAssociateRQ& request);

/// The acceptance of a request; none where refusalOf() gives a reason.
///
/// Each proposed context of a registered class gets the first of its syntaxes that the class supports.
/// For the image classes among them the peer gets the roles that it asked for, so that it can retrieve.
std::optional<Negotiation> negotiate(const DAssociateRQ& request);

} // namespace dicom
