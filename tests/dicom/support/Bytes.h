#pragma once

// Data sets as bytes worked out by hand. The bytes are held in a std::string.

#include "dicom/coding/DataSet.h"

#include <string>

namespace test {

/// Pairs of hexadecimal digits, and texts in single quotes: bytes("08 00 50 00 'SH' 02 00 'AB'").
std::string bytes(std::string_view notation);

/// One element in implicit VR little endian.
std::string implicitElement(dicom::Tag tag, std::string_view value);

std::string encode(const dicom::DataSet& dataSet, const dicom::TransferSyntax& syntax);
void decode(std::string_view bytes,
            dicom::DataSet& dataSet,
            const dicom::TransferSyntax& syntax,
            dicom::Reading reading = dicom::Reading::Whole);

/// Whether the top level of the data set holds an element of the attribute, wherever it stands.
bool holdsElement(std::string_view bytes,
                  const dicom::AttributeDescriptor& attribute,
                  const dicom::TransferSyntax& syntax = dicom::ImplicitVRLittleEndian::syntax);

} // namespace test
