/*
 * Names the attributes of group 0000 and the numbers that some of them hold, so that command sets
 * can be declared and a message's kind told from its command field. Command lists requests only,
 * as responseTo() derives the code of each response.
 */
#pragma once

// The attributes of command sets, and the values that have names.

#include "dicom/coding/AttributeDescriptor.h"
#include "dicom/core/StringValues.h"

namespace dicom {

namespace attr::command {

DICOM_ATTRIBUTE(0x0000, 0x0000, GroupLength, "UL", UL);
DICOM_ATTRIBUTE(0x0000, 0x0002, AffectedSOPClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0000, 0x0003, RequestedSOPClassUID, "UI", UI);
DICOM_ATTRIBUTE(0x0000, 0x0100, CommandField, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x0110, MessageID, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x0120, MessageIDBeingRespondedTo, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x0700, Priority, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x0800, DataSetType, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x0900, Status, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x1000, AffectedSOPInstanceUID, "UI", UI);
DICOM_ATTRIBUTE(0x0000, 0x1001, RequestedSOPInstanceUID, "UI", UI);
DICOM_ATTRIBUTE(0x0000, 0x1008, ActionTypeID, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x1020, NumberOfRemainingSubOperations, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x1021, NumberOfCompletedSubOperations, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x1022, NumberOfFailedSubOperations, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x1023, NumberOfWarningSubOperations, "US", US);
DICOM_ATTRIBUTE(0x0000, 0x1030, MoveOriginatorApplicationEntityTitle, "AE", AE);
DICOM_ATTRIBUTE(0x0000, 0x1031, MoveOriginatorMessageID, "US", US);

} // namespace attr::command

/// Values of CommandField.
enum class Command : std::uint16_t {
    // A received code outside this list is still a valid value of the enum, because its underlying
    // type is fixed. DTCPContext::dispatch() handles it in its default case.
    CStoreRq = 0x0001,
    CGetRq = 0x0010,
    CFindRq = 0x0020,
    CEchoRq = 0x0030,
    NSetRq = 0x0120,
    NActionRq = 0x0130,
    NCreateRq = 0x0140,
    CCancelRq = 0x0FFF,
};

// Sets the top bit, so C-STORE's 0x0001 becomes 0x8001. A code that has the bit already comes back
// unchanged, which is how Message tells a response from a request.
constexpr Command responseTo(Command request) {
    constexpr std::uint16_t responseBit = 0x8000;
    return static_cast<Command>(static_cast<std::uint16_t>(request) | responseBit);
}

/// Values of DataSetType. Any but the first says that a data set follows.
inline constexpr std::uint16_t noDataSet = 0x0101;
// This is the value that respond() sends; a received message is compared with noDataSet alone.
inline constexpr std::uint16_t dataSetFollows = 0xFFFF;

inline constexpr std::uint16_t lowPriority = 0x0002;

} // namespace dicom
