#pragma once

#include "viewer/documents/CImageDoc.h"

namespace viewer {

/// A portable gray map ("P2", "P5") or pixel map ("P6") whose header has one item on each line. The largest
/// value that it declares only chooses between 8 and 16 bits; the samples are not scaled. Colours
/// of 16 bits keep only their high bytes.
class CPGMDoc : public CImageDoc {
public:
    void OnOpenDocument(const std::filesystem::path& path) override;
};

} // namespace viewer
