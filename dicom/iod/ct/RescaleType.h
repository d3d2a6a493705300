#pragma once

#include "dicom/coding/Dictionary.h"
#include "dicom/core/DException.h"
#include "dicom/core/Text.h"

namespace dicom {

/// The unit of a CT's rescaled values. Every reader takes them for Hounsfield units, and the class holds
/// nothing that could say otherwise, so a unit that is not "HU" is refused. One that is blank names none.
struct CTRescaleType : LO {
    static constexpr std::string_view hounsfieldUnits = "HU";

    CTRescaleType() = default;
    CTRescaleType(const TextSource auto& source) : LO(source) { parse(); }

private:
    void parse() final {
        if (!isBlank(text) && text != hounsfieldUnits)
            throw DException("every reader takes a CT's values for Hounsfield units, but this names "
                             "another unit");
    }
};

/// The attributes of the CT class whose holders are its own.
namespace attr::ct {

using namespace attr;

DICOM_ATTRIBUTE(0x0028, 0x1054, Rescaletype, "LO", CTRescaleType);

} // namespace attr::ct

} // namespace dicom
