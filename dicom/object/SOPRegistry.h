#pragma once

#include "dicom/object/SOP.h"

namespace dicom {

/// The prototype of each SOP class, by SOP Class UID. It is filled at start-up and only read afterwards.
class SOPRegistry {
public:
    /// A later class with the same UID replaces the earlier.
    template <std::derived_from<SOP> SOPClass>
    void add() {
        auto prototype = std::make_unique<const SOPClass>(true);
        const UI& uid = prototype->getSOPClassUID();
        prototypes_[uid] = std::move(prototype);
    }

    bool contains(const UI& sopClassUID) const { return prototypes_.contains(sopClassUID); }

    /// Throws DException if the class is not registered.
    const SOP& prototypeOf(const UI& sopClassUID) const;

private:
    std::map<UI, std::unique_ptr<const SOP>> prototypes_;
};

} // namespace dicom
