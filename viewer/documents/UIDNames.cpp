/*
 * Finds the readable name of a DICOM UID by searching two constant tables, first the transfer
 * syntaxes and then the storage classes. The tables are built at compile time and never change, so
 * lookups need no setup and may run on several threads at once. A name is returned as a view of a
 * string literal, which stays valid for as long as the program runs. To make another UID known, it
 * is enough to add a line to the table it belongs to.
 */
#include "viewer/documents/UIDNames.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace viewer {
namespace {

using Name = std::pair<std::string_view, std::string_view>;

// The array's length is deduced from its entries, so no count has to be kept in step. The entries
// are ordered by the numbers between the dots, not as text: the UID ending in 4.100 follows the
// one ending in 4.95, although it would sort before it as a string. A binary search that compares
// strings would therefore miss entries. Several keys are also the beginning of others, as
// 1.2.840.10008.1.2 is of 1.2.840.10008.1.2.1, so only a comparison of the whole UID tells them
// apart.
constexpr std::array transferSyntaxes{
    Name{"1.2.840.10008.1.2", "Implicit VR Little Endian"},
    Name{"1.2.840.10008.1.2.1", "Explicit VR Little Endian"},
    Name{"1.2.840.10008.1.2.1.98", "Encapsulated Uncompressed Explicit VR Little Endian"},
    Name{"1.2.840.10008.1.2.1.99", "Deflated Explicit VR Little Endian"},
    Name{"1.2.840.10008.1.2.2", "Explicit VR Big Endian"},
    Name{"1.2.840.10008.1.2.4.50", "JPEG Baseline (Process 1)"},
    Name{"1.2.840.10008.1.2.4.51", "JPEG Extended (Process 2 & 4)"},
    Name{"1.2.840.10008.1.2.4.57", "JPEG Lossless, Non-Hierarchical (Process 14)"},
    Name{"1.2.840.10008.1.2.4.70",
         "JPEG Lossless, Non-Hierarchical, First-Order Prediction (Process 14 [Selection Value 1])"},
    Name{"1.2.840.10008.1.2.4.80", "JPEG-LS Lossless Image Compression"},
    Name{"1.2.840.10008.1.2.4.81", "JPEG-LS Lossy (Near-Lossless) Image Compression"},
    Name{"1.2.840.10008.1.2.4.90", "JPEG 2000 Image Compression (Lossless Only)"},
    Name{"1.2.840.10008.1.2.4.91", "JPEG 2000 Image Compression"},
    Name{"1.2.840.10008.1.2.4.92", "JPEG 2000 Part 2 Multi-component Image Compression (Lossless Only)"},
    Name{"1.2.840.10008.1.2.4.93", "JPEG 2000 Part 2 Multi-component Image Compression"},
    Name{"1.2.840.10008.1.2.4.94", "JPIP Referenced"},
    Name{"1.2.840.10008.1.2.4.95", "JPIP Referenced Deflate"},
    Name{"1.2.840.10008.1.2.4.100", "MPEG2 Main Profile / Main Level"},
    Name{"1.2.840.10008.1.2.4.101", "MPEG2 Main Profile / High Level"},
    Name{"1.2.840.10008.1.2.4.102", "MPEG-4 AVC/H.264 High Profile / Level 4.1"},
    Name{"1.2.840.10008.1.2.4.103", "MPEG-4 AVC/H.264 BD-compatible High Profile / Level 4.1"},
    Name{"1.2.840.10008.1.2.4.104", "MPEG-4 AVC/H.264 High Profile / Level 4.2 For 2D Video"},
    Name{"1.2.840.10008.1.2.4.105", "MPEG-4 AVC/H.264 High Profile / Level 4.2 For 3D Video"},
    Name{"1.2.840.10008.1.2.4.106", "MPEG-4 AVC/H.264 Stereo High Profile / Level 4.2"},
    Name{"1.2.840.10008.1.2.4.107", "HEVC/H.265 Main Profile / Level 5.1"},
    Name{"1.2.840.10008.1.2.4.108", "HEVC/H.265 Main 10 Profile / Level 5.1"},
    Name{"1.2.840.10008.1.2.4.110", "JPEG XL Lossless"},
    Name{"1.2.840.10008.1.2.4.111", "JPEG XL JPEG Recompression"},
    Name{"1.2.840.10008.1.2.4.112", "JPEG XL"},
    Name{"1.2.840.10008.1.2.4.201", "High-Throughput JPEG 2000 Image Compression (Lossless Only)"},
    Name{"1.2.840.10008.1.2.4.202",
         "High-Throughput JPEG 2000 with RPCL Options Image Compression (Lossless Only)"},
    Name{"1.2.840.10008.1.2.4.203", "High-Throughput JPEG 2000 Image Compression"},
    Name{"1.2.840.10008.1.2.5", "RLE Lossless"},
};

// Not everything named here is a picture: waveforms, structured reports, presentation states, PDF
// documents and radiotherapy plans are listed too, so a name does not tell that an object has
// pixels to show. The X-ray classes for processing have the UID of their counterpart for
// presentation with .1 added, so a UID that is cut short can yield the wrong name instead of none.
// These keys share no UID with the transfer syntaxes, and so the order in which the two tables are
// searched cannot change the result.
constexpr std::array storageClasses{
    Name{"1.2.840.10008.5.1.4.1.1.1", "Computed Radiography Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.1.1", "Digital X-Ray Image Storage - For Presentation"},
    Name{"1.2.840.10008.5.1.4.1.1.1.1.1", "Digital X-Ray Image Storage - For Processing"},
    Name{"1.2.840.10008.5.1.4.1.1.1.2", "Digital Mammography X-Ray Image Storage - For Presentation"},
    Name{"1.2.840.10008.5.1.4.1.1.1.2.1", "Digital Mammography X-Ray Image Storage - For Processing"},
    Name{"1.2.840.10008.5.1.4.1.1.1.3", "Digital Intra-Oral X-Ray Image Storage - For Presentation"},
    Name{"1.2.840.10008.5.1.4.1.1.1.3.1", "Digital Intra-Oral X-Ray Image Storage - For Processing"},
    Name{"1.2.840.10008.5.1.4.1.1.2", "CT Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.2.1", "Enhanced CT Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.2.2", "Legacy Converted Enhanced CT Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.3.1", "Ultrasound Multi-frame Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.4", "MR Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.4.1", "Enhanced MR Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.4.2", "MR Spectroscopy Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.4.3", "Enhanced MR Color Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.4.4", "Legacy Converted Enhanced MR Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.6.1", "Ultrasound Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.6.2", "Enhanced US Volume Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.7", "Secondary Capture Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.7.1", "Multi-frame Single Bit Secondary Capture Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.7.2", "Multi-frame Grayscale Byte Secondary Capture Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.7.3", "Multi-frame Grayscale Word Secondary Capture Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.7.4", "Multi-frame True Color Secondary Capture Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.9.1.1", "12-lead ECG Waveform Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.11.1", "Grayscale Softcopy Presentation State Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.12.1", "X-Ray Angiographic Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.12.1.1", "Enhanced XA Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.12.2", "X-Ray Radiofluoroscopic Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.12.2.1", "Enhanced XRF Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.13.1.1", "X-Ray 3D Angiographic Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.13.1.2", "X-Ray 3D Craniofacial Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.13.1.3", "Breast Tomosynthesis Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.20", "Nuclear Medicine Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.30", "Parametric Map Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.66", "Raw Data Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.66.4", "Segmentation Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.67", "Real World Value Mapping Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.77.1.1", "VL Endoscopic Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.77.1.2", "VL Microscopic Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.77.1.4", "VL Photographic Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.77.1.5.1", "Ophthalmic Photography 8 Bit Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.77.1.5.4", "Ophthalmic Tomography Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.77.1.6", "VL Whole Slide Microscopy Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.88.11", "Basic Text SR Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.88.22", "Enhanced SR Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.88.33", "Comprehensive SR Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.88.59", "Key Object Selection Document Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.104.1", "Encapsulated PDF Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.128", "Positron Emission Tomography Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.130", "Enhanced PET Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.481.1", "RT Image Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.481.2", "RT Dose Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.481.3", "RT Structure Set Storage"},
    Name{"1.2.840.10008.5.1.4.1.1.481.5", "RT Plan Storage"},
};

} // namespace

// The UID must match an entry character for character. DICOM pads a UID of odd length with a null
// byte, and a view that still includes it finds nothing: 1.2.840.10008.1.2 has 17 characters and
// is stored as 18, so the padding has to be removed before the call.
std::string_view nameOfUID(std::string_view uid) {
    for (const auto& table :
         {std::span<const Name>(transferSyntaxes), std::span<const Name>(storageClasses)}) {
        // The two arrays differ in length and therefore in type; as spans they share one type and
        // one loop can search both. The projection compares only the UID of each pair. With fewer
        // than a hundred entries in all, a linear search is short.
        const auto found = std::ranges::find(table, uid, &Name::first);
        if (found != table.end())
            return found->second;
    }
    // An unknown or empty UID ends here. The view has no characters and its data() is null, so
    // callers should test empty() and not treat it as a C string.
    return {};
}

} // namespace viewer
