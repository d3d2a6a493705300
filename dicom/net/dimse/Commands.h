/*
 * Declares the command set of each request and response as a record of typed attributes, on two
 * bases that hold what the requests and the responses have in common. DTCPContext::respond() takes
 * a record of the response base and fills in the shared part, so a service adds only what is
 * particular to its answer.
 */
#pragma once

// The command sets. They are always in implicit VR little endian, whatever their context's syntax.

#include "dicom/coding/AttributeList.h"
#include "dicom/net/dimse/CommandDictionary.h"

// Looks the names up in attr::command, so the lists below can use them bare, and a new attribute
// has to be declared there first.
#define DICOM_COMMAND_ATTRIBUTES(...) DICOM_ATTRIBUTES_FROM(attr::command, __VA_ARGS__)

namespace dicom {

using CommandCoder = DataSet::Coder<ImplicitVRLittleEndian>;

// MessageID is type 1, so C-CANCEL does not fit this base; Message reads its envelope with an
// optional ID instead.
class AbstractRequest : public AbstractModule {
public:
    DICOM_COMMAND_ATTRIBUTES((GroupLength, type1),
                             (CommandField, type1),
                             (MessageID, type1),
                             (DataSetType, type1))
};

class AbstractResponse : public AbstractModule {
public:
    // respond() sets the last four of these. AffectedSOPClassUID is type 3, so a response may go
    // without it.
    DICOM_COMMAND_ATTRIBUTES((GroupLength, type1),
                             (AffectedSOPClassUID, type3),
                             (CommandField, type1),
                             (MessageIDBeingRespondedTo, type1),
                             (DataSetType, type1),
                             (Status, type1))
};

struct CEchoRQMsg : Record<CEchoRQMsg, AbstractRequest> {
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPClassUID, type1))
};

struct CEchoRSPMsg : Record<CEchoRSPMsg, AbstractResponse> {};

struct CStoreRQMsg : Record<CStoreRQMsg, AbstractRequest> {
    // The two MoveOriginator attributes matter only where a C-MOVE caused the store, hence type 3.
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPClassUID, type1),
                             (Priority, type1),
                             (AffectedSOPInstanceUID, type1),
                             (MoveOriginatorApplicationEntityTitle, type3),
                             (MoveOriginatorMessageID, type3))
};

struct CStoreRSPMsg : Record<CStoreRSPMsg, AbstractResponse> {
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPInstanceUID, type3))
};

struct CFindRQMsg : Record<CFindRQMsg, AbstractRequest> {
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPClassUID, type1), (Priority, type1))
};

// A match travels in the data set beside this command set, so nothing is added here.
struct CFindRSPMsg : Record<CFindRSPMsg, AbstractResponse> {};

struct CGetRQMsg : Record<CGetRQMsg, AbstractRequest> {
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPClassUID, type1), (Priority, type1))
};

struct CGetRSPMsg : Record<CGetRSPMsg, AbstractResponse> {
    // As all four counts are type 3, one record can serve for pending responses and for the final
    // one.
    DICOM_COMMAND_ATTRIBUTES((NumberOfRemainingSubOperations, type3),
                             (NumberOfCompletedSubOperations, type3),
                             (NumberOfFailedSubOperations, type3),
                             (NumberOfWarningSubOperations, type3))
};

struct NCreateRQMsg : Record<NCreateRQMsg, AbstractRequest> {
    // The peer may leave out the instance UID and let the server choose one, which the response
    // can then carry.
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPClassUID, type1), (AffectedSOPInstanceUID, type3))
};

struct NCreateRSPMsg : Record<NCreateRSPMsg, AbstractResponse> {
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPInstanceUID, type3))
};

struct NSetRQMsg : Record<NSetRQMsg, AbstractRequest> {
    // The request names an existing instance by the Requested UIDs, (0000,0003) and (0000,1001),
    // but the response names it by the Affected ones. N-ACTION does the same.
    DICOM_COMMAND_ATTRIBUTES((RequestedSOPClassUID, type1), (RequestedSOPInstanceUID, type1))
};

struct NSetRSPMsg : Record<NSetRSPMsg, AbstractResponse> {
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPInstanceUID, type3))
};

struct NActionRQMsg : Record<NActionRQMsg, AbstractRequest> {
    DICOM_COMMAND_ATTRIBUTES((RequestedSOPClassUID, type1),
                             (RequestedSOPInstanceUID, type1),
                             (ActionTypeID, type1))
};

struct NActionRSPMsg : Record<NActionRSPMsg, AbstractResponse> {
    DICOM_COMMAND_ATTRIBUTES((AffectedSOPInstanceUID, type3), (ActionTypeID, type3))
};

} // namespace dicom
