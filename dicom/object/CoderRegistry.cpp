/*
 * Maps the UID of each transfer syntax to its coder, and keeps the UIDs in a list as well, since
 * the map sorts them and loses the order of allTransferSyntaxes.
 */
#include "dicom/object/CoderRegistry.h"

#include "dicom/core/DException.h"

namespace dicom {

const CoderRegistry& CoderRegistry::filled() {
    static const CoderRegistry instance = [] {
        CoderRegistry registry;
        registry.fill();
        return registry;
    }();
    return instance;
}

const CoderRegistry& CoderRegistry::empty() {
    static const CoderRegistry instance;
    return instance;
}

void CoderRegistry::fill() {
    // emplace_back returns the UID just stored, which then serves as the map's key.
    for (const TransferSyntax* syntax : allTransferSyntaxes)
        coders_.emplace(transferSyntaxes_.emplace_back(syntax->uid), DataSetCoder(*syntax));
}

const DataSetCoder& CoderRegistry::coder(const UI& transferSyntax) const {
    const auto found = coders_.find(transferSyntax);
    if (found == coders_.end())
        throw DException("Transfer Syntax not recognized");
    return found->second;
}

} // namespace dicom
