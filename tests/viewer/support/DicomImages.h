#pragma once

// DICOM files made by pydicom and dcmtk, and what dcmtk makes of them.

#include <QImage>

#include <filesystem>
#include <string>

namespace test {

struct DicomImage {
    std::string modality = "CT"; ///< CT, CR, MR, XA, or OT for a secondary capture
    QSize size{83, 61};
    int frames = 1;
    int bitsStored = 12; ///< 8 or 16 are allocated
    int smallest = 0;    ///< the pixels are signed if this is negative
    int largest = (1 << bitsStored) - 1;
    /// Python statements that run last, on the data set `image` and the array `pixels`.
    std::string changes = {};
    /// A dcmtk command that turns the file into its final form, such as "dcmcjpeg +eb".
    std::string conversion = {};

    /// Every frame differs from the others, and from its own mirror images. Returns the path.
    std::string writeTo(const std::filesystem::path& path) const;
};

/// Writes the DICOMDIR for the named files of a folder, and returns its path.
std::string writeDicomDir(const std::filesystem::path& folder, const std::string& names);

/// The picture that dcmj2pnm makes with these options, such as "+Wi 1" for the file's first window.
QImage referenceRendering(const std::string& path, const std::string& options);

} // namespace test
