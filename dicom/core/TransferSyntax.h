#pragma once

#include <array>
#include <string_view>

namespace dicom {

/// All that the coder has to know of a transfer syntax.
struct TransferSyntax {
    std::string_view uid;
    bool explicitVR = false;
    bool bigEndian = false;
    /// Pixel data is compressed. It is held as the items that were read, and never converted.
    bool rawPixelData = false;
};

struct ImplicitVRLittleEndian {
    static constexpr std::string_view uid = "1.2.840.10008.1.2";
    static constexpr TransferSyntax syntax{.uid = uid};
};

struct ExplicitVRLittleEndian {
    static constexpr std::string_view uid = "1.2.840.10008.1.2.1";
    static constexpr TransferSyntax syntax{.uid = uid, .explicitVR = true};
};

struct ExplicitVRBigEndian {
    static constexpr std::string_view uid = "1.2.840.10008.1.2.2";
    static constexpr TransferSyntax syntax{.uid = uid, .explicitVR = true, .bigEndian = true};
};

struct JPEGBaseLineP1 {
    static constexpr std::string_view uid = "1.2.840.10008.1.2.4.50";
    static constexpr TransferSyntax syntax{.uid = uid, .explicitVR = true, .rawPixelData = true};
};

struct JPEGExtendedP4 {
    static constexpr std::string_view uid = "1.2.840.10008.1.2.4.51";
    static constexpr TransferSyntax syntax{.uid = uid, .explicitVR = true, .rawPixelData = true};
};

struct JPEGLosslessNHFOP14 {
    static constexpr std::string_view uid = "1.2.840.10008.1.2.4.70";
    static constexpr TransferSyntax syntax{.uid = uid, .explicitVR = true, .rawPixelData = true};
};

/// There is one object for each syntax, so syntaxes compare by address.
inline constexpr std::array allTransferSyntaxes{
    &ImplicitVRLittleEndian::syntax, &ExplicitVRLittleEndian::syntax, &ExplicitVRBigEndian::syntax,
    &JPEGBaseLineP1::syntax,         &JPEGExtendedP4::syntax,         &JPEGLosslessNHFOP14::syntax,
};

} // namespace dicom
