#pragma once

#include "dicom/coding/DataSet.h"
#include "dicom/coding/Dictionary.h"
#include "dicom/object/SOP.h"

namespace test {

enum class ImageClass { SC, CT, CR, MR, XA };

inline constexpr std::array allImageClasses{ImageClass::SC, ImageClass::CT, ImageClass::CR, ImageClass::MR,
                                            ImageClass::XA};

/// The recipe of a valid image: unsigned MONOCHROME2 pixels of 12 bits in 16, each holding its own index,
/// of patient "Doe^Jane" (ID "P1") in study "1.2.3", series "1.2.3.4". It needs a library, as in LibraryTest.
///
///     auto image = SampleImage{.imageClass = ImageClass::MR}.make();
///     image->content().set(dicom::attr::PatientID, "P2");
struct SampleImage {
    std::shared_ptr<dicom::SOP> make() const;

    /// Writes it as a Part 10 file in implicit VR little endian, and returns the file's name.
    std::string writeTo(const std::string& fileName) const;

    ImageClass imageClass = ImageClass::CT;
    dicom::UI instanceUID = "1.2.3.4.5";
    std::uint16_t rows = 4;
    std::uint16_t columns = 6;
    /// Only an XA can have more than one.
    int frames = 1;
};

/// `count` empty items of defined length: eight bytes each on the wire, and many times that in memory.
std::string emptyItems(std::size_t count);

/// The image in implicit VR little endian, with a Referenced Image Sequence of `count` empty items.
std::string withEmptyReferences(const SampleImage& recipe, std::size_t count);

/// Writes a data set in implicit VR little endian, such as one of those above, as a Part 10 file with the
/// meta group of the recipe's image.
void writeAsFile(const SampleImage& recipe, const std::string& dataSet, const std::string& fileName);

/// The data set in implicit VR little endian, ended before each of its elements up to its pixel data.
std::vector<std::string> shortenedBeforePixels(const std::string& dataSet);

} // namespace test
