#pragma once

#include "dicom/core/Tag.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace dicom {

/// Every failure of the library. The subclasses name the layer that failed and supply its prefix.
class DException : public std::exception {
public:
    explicit DException(std::string text) : message(std::move(text)) {}

    const char* what() const noexcept override { return message.c_str(); }

    /// Adds the attribute that was being decoded, from the innermost outwards. An unknown one has no name.
    void blame(Tag tag, std::string_view name = {});
    /// Adds the item that held it, where the tag of its sequence does not tell it from the many beside it,
    /// such as a record of a directory.
    void blameItem(std::string_view item);

    std::string message;
    /// "(0028,3002) LUTDescriptor in (0028,3010) VOILUTSequence", or empty. Never a value that may be a
    /// patient's: a directory's record is named by the file that it refers to, or by its offset.
    std::string attribute;
};

/// The failure, blamed on the attribute, as it is to be thrown.
template <std::derived_from<DException> Failure>
Failure blamed(Failure failure, Tag tag, std::string_view name) {
    failure.blame(tag, name);
    return failure;
}

/// The failure's text, followed by its attribute if it has one, or by its cause if it is a DFileException.
std::string describe(const std::exception& failure);

/// A failure's own text, which says what failed, followed by the reason that the system gave, if any.
std::string withCause(std::string text, std::string_view cause);

/// A file cannot be read or written. The message says only which of the two, and the cause says why.
class DFileException : public DException {
public:
    DFileException(std::string text, std::string fileName, const DException& cause)
        : DException(std::move(text)), fileName(std::move(fileName)), cause(describe(cause)) {}

    std::string fileName;
    std::string cause;
};

/// A value breaks the rules of its value representation.
class DVREncodingException : public DException {
public:
    /// A length or a number of values was refused.
    DVREncodingException() : DException("VR Encoding Protocol not met") {}
    explicit DVREncodingException(const std::string& detail)
        : DException("VR Encoding Protocol not met:" + detail) {}
};

/// An item, or its content, does not keep to the length that encloses it.
class DItemEncodingException : public DException {
public:
    DItemEncodingException() : DException("Item Encoding Protocol not met: ") {}
};

/// A required element, item or delimiter is not where it has to be.
class DDETypeException : public DException {
public:
    DDETypeException() : DException("Data Element Type Protocol not met") {}
    explicit DDETypeException(const std::string& detail)
        : DException("Data Element Type Protocol not met:" + detail) {}
};

class DStreamReadException : public DException {
public:
    explicit DStreamReadException(const std::string& detail) : DException("DStream Read Error:" + detail) {}
};

class DStreamWriteException : public DException {
public:
    explicit DStreamWriteException(const std::string& detail) : DException("DStream Write Error:" + detail) {}
};

/// The fragments of a network message are not what the protocol allows.
class DPDATA_Exception : public DException {
public:
    /// The parts of a message were taken in the wrong order.
    DPDATA_Exception() : DException("PDATA Protocol Violation") {}
    explicit DPDATA_Exception(const std::string& detail) : DException("PDATA: " + detail) {}
};

/// A reference to a SOP instance cannot be resolved.
class DPtrException : public DException {
public:
    explicit DPtrException(const std::string& detail) : DException("Pointer Dereference:" + detail) {}
};

} // namespace dicom
