#pragma once

#include "dicom/coding/DataSetCoder.h"
#include "dicom/core/StringValues.h"

#include <list>
#include <map>

namespace dicom {

/// The transfer syntaxes in which a class can be read and written, and the coder of each.
class CoderRegistry {
public:
    /// The six syntaxes, implicit VR little endian first.
    static const CoderRegistry& filled();
    /// For classes that are never read or written.
    static const CoderRegistry& empty();

    bool hasCoder(const UI& transferSyntax) const { return coders_.contains(transferSyntax); }

    /// Throws DException if there is none.
    const DataSetCoder& coder(const UI& transferSyntax) const;

    const std::list<UI>& transferSyntaxes() const { return transferSyntaxes_; }

private:
    CoderRegistry() = default;
    void fill();

    std::map<UI, DataSetCoder> coders_;
    std::list<UI> transferSyntaxes_;
};

} // namespace dicom
