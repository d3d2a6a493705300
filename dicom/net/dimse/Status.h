#pragma once

#include "dicom/core/DException.h"

#include <cstdint>

namespace dicom {

/// The outcome of a request. A peer's response can hold any other value too.
enum class Status : std::uint16_t {
    Success = 0x0000,
    ProcessingFailure = 0x0110,
    DuplicateInstance = 0x0111,
    NoSuchInstance = 0x0112,
    ClassNotSupported = 0x0122,
    NotAuthorised = 0x0124,
    ResourceLimitation = 0x0213,
    OutOfResources = 0xA700,
    AllSubOperationsFailed = 0xA702,
    DataSetMismatch = 0xA900,
    SubOperationsIncomplete = 0xB000,
    CannotUnderstand = 0xC000,
    Pending = 0xFF00,
};

/// A request is refused, with the status that tells the peer why.
class DServiceException : public DException {
public:
    DServiceException(Status status, std::string text) : DException(std::move(text)), status(status) {}
    DServiceException(Status status, const DException& failure) : DException(failure), status(status) {
        // What a file's failure says of its cause is not lost with its class.
        if (dynamic_cast<const DFileException*>(&failure))
            message = describe(failure);
    }

    Status status;
};

/// Runs the operation, and gives the status to any failure of the library in it.
template <class Operation>
decltype(auto) failingWith(Status status, Operation operation) {
    try {
        return operation();
    } catch (const DException& failure) {
        throw DServiceException(status, failure);
    }
}

} // namespace dicom
