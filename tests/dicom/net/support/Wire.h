#pragma once

// PDUs and command sets as bytes, built and taken apart without the server's own code.

#include "dicom/core/TransferSyntax.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace test {

inline constexpr std::string_view serverTitle = "KELVANE";
inline constexpr std::string_view verificationUID = "1.2.840.10008.1.1";
inline constexpr std::string_view ctImageUID = "1.2.840.10008.5.1.4.1.1.2";

std::string bigEndian(std::size_t number, std::size_t width);
std::size_t fromBigEndian(std::string_view bytes);

std::string pdu(int type, std::string_view body);
std::string item(int type, std::string_view body);

/// A message control header.
enum Control { moreData = 0, moreCommand = 1, lastData = 2, lastCommand = 3 };

std::string pdv(int contextID, Control control, std::string_view fragment);
std::string pData(std::string_view pdvs);

struct Proposal {
    int id;
    std::string_view abstractSyntax;
    std::vector<std::string_view> transferSyntaxes = {dicom::ImplicitVRLittleEndian::uid};
};

struct AssociateRequest {
    /// The whole PDU.
    std::string bytes() const;

    std::vector<Proposal> contexts = {{1, verificationUID}};
    std::string_view called = serverTitle;
    std::string_view calling = "PEER";
    std::uint16_t protocolVersion = 1;
    std::uint32_t maximumLength = 0;
    /// Further sub-items of the user information.
    std::string userItems = {};
};

/// A command set: the value of each element of group 0000, by its element number.
struct CommandSet {
    enum Element : std::uint16_t {
        affectedClass = 0x0002,
        requestedClass = 0x0003,
        commandField = 0x0100,
        messageID = 0x0110,
        respondsTo = 0x0120,
        priority = 0x0700,
        dataSetType = 0x0800,
        status = 0x0900,
        affectedInstance = 0x1000,
        requestedInstance = 0x1001,
        actionType = 0x1008,
        completed = 0x1021,
        failed = 0x1022,
        warnings = 0x1023,
    };

    /// A request with message ID 7, low priority and no data set.
    static CommandSet request(std::uint16_t field, std::string_view sopClassUID);
    static CommandSet echoRequest() { return request(0x0030, verificationUID); }
    /// This one has a data set.
    static CommandSet storeRequest(std::string_view sopClassUID, std::string_view instanceUID);
    static CommandSet storeResponse(const CommandSet& request, std::uint16_t statusValue);

    /// Throws if the group length is wrong.
    static CommandSet parse(std::string_view bytes);
    std::string bytes() const;

    CommandSet& set(Element element, std::uint16_t number);
    CommandSet& set(Element element, std::string_view uid);
    CommandSet& withDataSet() { return set(dataSetType, 1); }

    bool has(Element element) const { return values.contains(element); }
    std::uint16_t number(Element element) const;
    std::string uid(Element element) const {
        const std::string& padded = values.at(element);
        return padded.substr(0, padded.find('\0'));
    }
    bool hasDataSet() const { return number(dataSetType) != 0x0101; }

    std::map<std::uint16_t, std::string> values;
};

} // namespace test
